/*
 * Prints a target face scaled by the ratio of real to simulated distance, either to a printer
 * chosen in a dialog or in a maximised print preview. print and preview first use _checkPrintable
 * to confirm that the distances give a size, logging a warning if not, and then hand a printer to
 * printDocument. printDocument opens a painter and passes the page size in device pixels and the
 * pixels per millimetre to paintPage. paintPage centres the scaled face on the page and adds the
 * optional border, title and logo. The setters store each option and signal its change, and the
 * descriptor is held through a QPointer that is cleared when the descriptor is destroyed.
 */
#include "items/targetprintout.h"

#include "models/eventhook.h"
#include "targets/property.h"
#include "targets/targetdescriptor.h"

#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSvgRenderer>

#include <cmath>
#include <limits>

// Q_INIT_RESOURCE cannot be used inside a namespace, so the registration sits in a free function
// at global scope.
static void initItemsResources()
{
    Q_INIT_RESOURCE(items);
}

namespace {

const char* const logoPath = ":/images/kavri_logo_48px.svg";

} // namespace

TargetPrintout::TargetPrintout(QObject* parent)
    : QObject(parent)
{
    // The logo lives in the static library's resources; registering them twice is harmless.
    initItemsResources();
}

TargetDescriptor* TargetPrintout::targetDescriptor() const
{
    return m_targetDescriptor.data();
}

void TargetPrintout::set_targetDescriptor(TargetDescriptor* targetDescriptor)
{
    // kq::assignObject is given the pre-change, change and destroyed handlers;
    // targetDescriptorDestroyed then clears the pointer and signals null.
    kq::assignObject(this, m_targetDescriptor, targetDescriptor, &TargetPrintout::targetDescriptorPreChanged,
        &TargetPrintout::targetDescriptorChanged, &TargetPrintout::targetDescriptorDestroyed);
}

void TargetPrintout::targetDescriptorDestroyed()
{
    m_targetDescriptor = nullptr;
    emit targetDescriptorChanged(nullptr);
}

void TargetPrintout::set_title(const QString& title)
{
    kq::update(this, m_title, title, &TargetPrintout::titleChanged);
}

void TargetPrintout::set_simulatedDistance(const RealValue& simulatedDistance)
{
    kq::update(this, m_simulatedDistance, simulatedDistance, &TargetPrintout::simulatedDistanceChanged);
}

void TargetPrintout::set_realDistance(double realDistance)
{
    kq::update(this, m_realDistance, realDistance, &TargetPrintout::realDistanceChanged);
}

void TargetPrintout::set_printTitle(bool v)
{
    kq::update(this, m_printTitle, v, &TargetPrintout::printTitleChanged);
}

void TargetPrintout::set_printBorder(bool v)
{
    kq::update(this, m_printBorder, v, &TargetPrintout::printBorderChanged);
}

void TargetPrintout::set_printBlack(bool v)
{
    kq::update(this, m_printBlack, v, &TargetPrintout::printBlackChanged);
}

void TargetPrintout::set_printScoreRings(bool v)
{
    kq::update(this, m_printScoreRings, v, &TargetPrintout::printScoreRingsChanged);
}

void TargetPrintout::set_printScoreMarks(bool v)
{
    kq::update(this, m_printScoreMarks, v, &TargetPrintout::printScoreMarksChanged);
}

void TargetPrintout::set_printKavriLogo(bool v)
{
    kq::update(this, m_printKavriLogo, v, &TargetPrintout::printKavriLogoChanged);
}

double TargetPrintout::sizeFactor() const
{
    const double meters = m_simulatedDistance.toMeters();
    // An invalid distance converts to NaN and a zero one would make the target infinitely large.
    if (!std::isfinite(meters) || !(meters > 0) || !std::isfinite(m_realDistance) || !(m_realDistance > 0))
        return std::numeric_limits<double>::quiet_NaN();
    // Example: a real distance of 10 m and a simulated 50 m give 0.2, so the face prints at a
    // fifth of its true size.
    const double factor = m_realDistance / meters;
    // Catches a ratio that overflows to infinity or underflows to zero even though both distances
    // passed the checks above.
    return std::isfinite(factor) && factor > 0 ? factor : std::numeric_limits<double>::quiet_NaN();
}

bool TargetPrintout::_checkPrintable() const
{
    // sizeFactor's NaN is the single sign of a setup that cannot be printed.
    if (!std::isnan(sizeFactor()))
        return true;
    kq::reportEvent(kq::EventLevel::Warning,
        tr("The target cannot be printed: the real distance %1 m and the simulated distance %2 give no size.")
            .arg(m_realDistance)
            .arg(m_simulatedDistance.toString()));
    return false;
}

bool TargetPrintout::paintPage(QPainter& painter, QSizeF pagePx, double pxPerMmX, double pxPerMmY) const
{
    TargetDescriptor* descriptor = m_targetDescriptor.data();
    const double factor = sizeFactor();
    // Non-positive or NaN pixel densities are refused too, because every millimetre below is
    // multiplied by them.
    if (!descriptor || std::isnan(factor) || !(pxPerMmX > 0) || !(pxPerMmY > 0))
        return false;
    const double px = pxPerMmX;
    const double py = pxPerMmY;
    const double pageW = pagePx.width();
    const double pageH = pagePx.height();

    painter.save();
    // Keeps the border, face and text on the page; the clip replaces any earlier one rather than
    // intersecting with it.
    painter.setClipRect(QRect(0, 0, int(pageW), int(pageH)), Qt::ReplaceClip);

    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    // Binding the font to the paint device makes the 10-point size resolve at the device's
    // resolution, so the title is the same physical size at any dpi.
    if (painter.device())
        font = QFont(font, painter.device());
    const QFontMetrics metrics = painter.device() ? QFontMetrics(font, painter.device()) : QFontMetrics(font);

    const QRectF world = descriptor->world();
    // World sizes are target millimetres: a 170 mm wide world at factor 0.2 and 47.24 px/mm (1200
    // dpi) gives 170 × 0.2 × 47.24 ≈ 1606 px, centred on the page.
    const double w = px * world.width() * factor;
    const double h = py * world.height() * factor;
    const QRectF target((pageW - w) / 2, (pageH - h) / 2, w, h);

    // Before the face, so that the face paints over it; in the painter's own pen.
    if (m_printBorder) {
        // A transparent brush leaves the rectangle as an outline only.
        painter.setBrush(QBrush(QColor(Qt::transparent), Qt::SolidPattern));
        painter.drawRect(target);
    }

    // The face is fitted about the world's centre taken as a point in target millimetres: a world
    // not centred on the origin would come out shifted. Every built-in world is centred, so the
    // world fills the target rectangle exactly.
    descriptor->render(&painter, target, world.center(), 1.0, true, m_printBlack, m_printScoreRings, m_printScoreMarks);

    if (m_printTitle && !m_title.isEmpty()) {
        painter.setFont(font);
        // The baseline sits one millimetre in from the left and one millimetre plus the text
        // height down, so the title's top lies about a millimetre below the page's top edge.
        painter.drawText(QPointF(px, py + metrics.boundingRect(m_title).height()), m_title);
    }

    if (m_printKavriLogo) {
        QSvgRenderer logo(QString::fromLatin1(logoPath));
        const QSize size = logo.defaultSize();
        if (logo.isValid() && size.height() > 0) {
            // The logo is five millimetres tall, takes its width from the SVG's aspect ratio, and
            // sits one millimetre in from the bottom-right corner; an invalid or empty resource
            // draws nothing.
            const double logoH = 5 * py;
            const double logoW = 5 * px * size.width() / size.height();
            logo.render(&painter, QRectF(pageW - px - logoW, pageH - py - logoH, logoW, logoH));
        }
    }

    // Undoes the clip, font and brush set here, leaving the caller's painter state as it was.
    painter.restore();
    return true;
}

void TargetPrintout::printDocument(QPrinter* printer)
{
    // This is also the slot for the preview's paintRequested, so it repeats the checks that print
    // and preview make.
    if (!printer || !m_targetDescriptor || !_checkPrintable())
        return;
    printer->setDocName(m_title);
    QPainter painter;
    if (!painter.begin(printer)) {
        kq::reportEvent(kq::EventLevel::Error, tr("The printer could not be started."));
        return;
    }
    painter.save();
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    // There are 25.4 mm to the inch, so 1200 dpi becomes about 47.24 px/mm on each axis.
    paintPage(painter, page.size(), printer->logicalDpiX() / 25.4, printer->logicalDpiY() / 25.4);
    painter.restore();
    painter.end();
}

void TargetPrintout::print()
{
    // Without a printable page the user would be asked for a printer only to get a blank sheet.
    if (!m_targetDescriptor || !_checkPrintable())
        return;
    // High resolution paints at the printer's own dpi; the preview below uses screen resolution
    // instead.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    if (dialog.exec() == QDialog::Accepted)
        printDocument(&printer);
}

void TargetPrintout::preview()
{
    if (!m_targetDescriptor || !_checkPrintable())
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintPreviewDialog dialog(&printer);
    // The dialog requests pages whenever it needs them, for example after a page setup change, and
    // printDocument paints each request afresh.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &TargetPrintout::printDocument);
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
}
