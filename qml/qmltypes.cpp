/*
 * Sets up the process, registers the program's C++ types with QML and runs the main window.
 * prepareProcess() runs before the application object exists. runProgram() then loads the
 * resources, sets screen orientations, registers the types, picks the control style and installs
 * the range factory. It then builds the application object, engine and root object inside one
 * scope, whose order of declaration is also its order of teardown.
 */
#include "qml/qmltypes.h"

#include "app/appdata.h"
#include "app/appstyle.h"
#include "app/eventlog.h"
#include "app/singleapplication.h"
#include "app/stylecolors.h"
#include "app/updatemanager.h"
#include "devices/firmwaremanager.h"
#include "devices/ipdevice.h"
#include "devices/kavriqz.h"
#include "devices/kavriqzw.h"
#include "devices/usbdevicebase.h"
#include "hardware/hardwaredata.h"
#include "items/chartitem.h"
#include "items/previewimageitem.h"
#include "items/shotmarksitem.h"
#include "items/shotlistmodel.h"
#include "items/targetbackgrounditem.h"
#include "items/targetitem.h"
#include "items/targetprintout.h"
#include "items/timelinebarsitem.h"
#include "items/traceitem.h"
#include "items/traceselection.h"
#include "models/qmlobjectlistmodel.h"
#include "models/sortfilterproxymodel.h"
#include "range/rangedata.h"
#include "records/serie.h"
#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/statshots.h"
#include "records/trace.h"
#include "records/values.h"
#include "storage/storage.h"
#include "targets/targetdescriptor.h"
#include "targets/targetmanager.h"

#include <QAbstractItemModel>
#include <QAbstractListModel>
#include <QApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlFileSelector>
#include <QQuickItem>
#include <QQuickStyle>
#include <QScreen>
#include <qqml.h>

#include <memory>

// Q_INIT_RESOURCE cannot be used inside a namespace, so the call sits in a plain static function
// outside kq.
static void initQmlResources()
{
    // The resources sit in static libraries; naming them keeps the linker from dropping them.
    Q_INIT_RESOURCE(qml);
    Q_INIT_RESOURCE(items);
}

namespace kq {

namespace {

    constexpr const char* Uri = "Kavri";
    constexpr const char* ItemsUri = "Kavri.Items";

    // QML can name these types, for property types and enums, but refuses to create one; the
    // reason passed is empty.
    template <typename T> void named(const char* name)
    {
        qmlRegisterUncreatableType<T>(Uri, 1, 0, name, QString());
    }

    template <typename T> void creatable(const char* name)
    {
        qmlRegisterType<T>(Uri, 1, 0, name);
    }

    // These have no QML name, yet QML can still use objects of these types that a property or call
    // hands out.
    template <typename T> void anonymous()
    {
        qmlRegisterAnonymousType<T>(Uri, 1);
    }

} // namespace

void registerQmlTypes()
{
    // The order is part of the interface: type ids follow it.
    named<QAbstractItemModel>("AbstractItemModel");
    named<QAbstractListModel>("AbstractListModel");
    named<QQmlObjectListModelBase>("ObjectListModelBase");
    creatable<SortFilterProxyModel>("SortFilterProxy");
    named<RealValue>("RealValue");
    // This call registers the target types at this point of the sequence, between RealValue and
    // TargetManager.
    registerTargetQmlTypes();
    anonymous<TargetManager>();
    anonymous<Firmware>();
    anonymous<FirmwareManager>();
    anonymous<UpdateManager>();
    anonymous<Shooter>();
    anonymous<Storage>();
    anonymous<Shot>();
    anonymous<Serie>();
    anonymous<Trace>();
    anonymous<Session>();
    anonymous<StatShots>();
    named<RangeData>("RangeData");
    creatable<TargetItem>("Target");
    named<TargetBackgroundItem>("TargetBackground");
    creatable<TraceItem>("Trace");
    creatable<TraceSelection>("TraceSelection");
    anonymous<TraceSelectionItem>();
    anonymous<TraceSelectionShotItem>();
    named<SerieListItem>("SerieListItem");
    creatable<ShotListModel>("ShotListModel");
    creatable<TargetPrintout>("TargetPrintout");
    creatable<PreviewImageItem>("PreviewImage");
    named<AppStyle>("Style");
    named<StyleColors>("StyleColors");
    named<HardwareData>("Hardware");
    named<KavriQZBase>("KavriQZBase");
    named<KavriQZ>("KavriQZ");
    named<KavriQZW>("KavriQZW");
    named<UsbDeviceBase>("UsbDeviceBase");
    named<IpDevice>("IpDevice");
    named<IpDeviceMonitor>("IpDeviceMonitor");
    named<AppData>("App");
    named<EventLogItem>("EventLogItem");
    creatable<ChartItem>("Chart");

    // Makes the properties of QQuickItem revision 7 usable from version 1.0 of this module.
    qmlRegisterRevision<QQuickItem, 7>(Uri, 1, 0);
    // After this no further type can join major version 1 of the module, so every registration
    // under it has to come before.
    qmlProtectModule(Uri, 1);

    // Items the screens draw with that are no part of the module above, whose list stays as it is.
    qmlRegisterType<ShotMarksItem>(ItemsUri, 1, 0, "ShotMarks");
    qmlRegisterType<TimelineBarsItem>(ItemsUri, 1, 0, "TimelineBars");
}

// Each call of the factory makes a new RangeData and hands it out as a RangeBase.
void installRangeFactory()
{
    AppData::setRangeFactory([]() -> RangeBase* { return new RangeData; });
}

// The OpenGL ES attribute has to be set before the application object is constructed, so this runs
// before runProgram(). The names set here are what QSettings and QStandardPaths build their
// locations from.
void prepareProcess()
{
    qputenv("QSG_RENDER_LOOP", "basic");
    QCoreApplication::setAttribute(Qt::AA_UseOpenGLES, true);
    QCoreApplication::setOrganizationDomain(QStringLiteral("kavri-electronics.example"));
    QCoreApplication::setOrganizationName(QStringLiteral("KAVRI Electronics"));
    QCoreApplication::setApplicationName(QStringLiteral("Kavri Quorix"));
    QCoreApplication::setApplicationVersion(QStringLiteral("19.03.9"));
}

int runProgram(QApplication& application, const QUrl& mainQml)
{
    initQmlResources();
    // Qt delivers orientationChanged() only for orientations in a screen's mask, so all four are
    // let through.
    for (QScreen* screen : QGuiApplication::screens()) {
        screen->setOrientationUpdateMask(Qt::PortraitOrientation | Qt::LandscapeOrientation
            | Qt::InvertedPortraitOrientation | Qt::InvertedLandscapeOrientation);
    }
    registerQmlTypes();
    // This is set before any engine exists, since the style is fixed once Qt Quick Controls first
    // load.
    QQuickStyle::setStyle(QStringLiteral("qrc:/qml/style"));
    installRangeFactory();

    int result = -1;
    {
        // At the quit the window goes first, before the application object lets go of the ranges and
        // the database: a view still showing a long session would follow each of its thousands of
        // objects as it goes, one notification and one search of its rows for each. Connected
        // before the application object connects its own clean-up, so that it runs first.
        QPointer<QObject> root;
        // windowOwner is the context object of the quit connection, so the connection ends with
        // this scope. root is declared before it, so the reference the lambda captures outlives
        // the connection.
        QObject windowOwner;
        QObject::connect(&application, &QCoreApplication::aboutToQuit, &windowOwner, [&root] { delete root.data(); });
        AppData app;
        if (auto* guard = qobject_cast<SingleApplication*>(&application)) {
            QObject::connect(guard, &SingleApplication::instanceStarted, &app, &AppData::raise);
            // A data folder held by another instance takes precedence over a refused file.
            if (guard->dataFolderInUse())
                app.refuseDataFolder();
            else if (!guard->refusedDataFile().isEmpty())
                app.refuseDataFolder(guard->refusedDataFile());
        }

        auto engine = std::make_unique<QQmlEngine>();
        // Both names are set before the component is created, so bindings in the main file find
        // them at creation.
        engine->rootContext()->setContextProperty(QStringLiteral("app"), &app);
        engine->rootContext()->setContextProperty(QStringLiteral("qApp"), &application);
        QObject::connect(engine.get(), &QQmlEngine::quit, &application, &QCoreApplication::quit);
        // The engine is both the selector's parent and the engine it selects files for, so the
        // selector goes with the engine.
        new QQmlFileSelector(engine.get(), engine.get());

        auto component = std::make_unique<QQmlComponent>(engine.get(), mainQml);
        // A local or resource URL loads at construction, so readiness is known at once; any other
        // state prints the errors instead of running.
        if (component->isReady()) {
            root = component->create(engine->rootContext());
            result = QCoreApplication::exec();
            // Normally the aboutToQuit handler has deleted it already; the QPointer is then null
            // and this deletes nothing.
            delete root.data();
        } else {
            for (const QQmlError& error : component->errors())
                qWarning().noquote() << error.toString();
        }
        // Root object, component and engine go while the application object still exists.
        component.reset();
        // The engine holds the context properties pointing at app and qApp, so it goes before app
        // leaves the scope.
        engine.reset();
    }
    return result;
}

} // namespace kq
