#include "support/sensorsimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QTextStream>

#include <cmath>

// A simulated wireless sensor as a program of its own, for looking at the application by hand:
//     kq_sensorsim &
//     KAVRI_DISCOVERY_HOSTS=127.0.0.2 ./kavri-quorix
// It answers the application's network search on 127.0.0.2 and serves one link at a time; while
// the application streams, the aiming point circles slowly around the target centre with a shot
// every few seconds. Only loopback addresses are accepted.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kq_sensorsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated wireless aiming sensor on loopback."));
    parser.addHelpOption();
    const QCommandLineOption addressOption(QStringLiteral("address"),
        QStringLiteral("Loopback address to serve on (default 127.0.0.2)."), QStringLiteral("address"),
        QStringLiteral("127.0.0.2"));
    const QCommandLineOption portOption(QStringLiteral("tcp-port"),
        QStringLiteral("TCP port of the link (default: a free port)."), QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption shotsOption(QStringLiteral("shot-every"),
        QStringLiteral("Seconds between simulated shots (default 4, 0 for none)."), QStringLiteral("seconds"),
        QStringLiteral("4"));
    parser.addOptions({ addressOption, portOption, shotsOption });
    parser.process(app);

    QTextStream err(stderr);
    const QHostAddress address(parser.value(addressOption));
    if (address.isNull() || !address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol) {
        err << "kq_sensorsim: " << parser.value(addressOption) << " is not an IPv4 loopback address\n";
        return 2;
    }
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    bool shotsOk = false;
    const int shotEvery = parser.value(shotsOption).toInt(&shotsOk);
    if (!portOk || port > 65535 || !shotsOk || shotEvery < 0) {
        err << "kq_sensorsim: invalid --tcp-port or --shot-every\n";
        return 2;
    }

    SensorSimulator sim;
    if (!sim.start(address, quint16(port))) {
        err << "kq_sensorsim: cannot bind " << address.toString() << " (UDP " << SensorSimulator::DiscoveryPort
            << ", TCP " << port << ")\n";
        const QString conflict = SensorSimulator::discoveryPortConflict();
        if (!conflict.isEmpty())
            err << conflict << '\n';
        return 1;
    }

    // An hour of slow circles (radius 40 sensor pixels, one turn in 8 s) around the optical centre.
    const double cx = sim.identity().opticalCenterX;
    const double cy = sim.identity().opticalCenterY;
    QVector<SensorSimulator::AimPoint> path(3600 * 4 + 1);
    for (int i = 0; i < path.size(); ++i) {
        const qint64 ms = qint64(i) * 250;
        const double a = 2 * M_PI * double(ms) / 8000.0;
        path[i].atMs = ms;
        path[i].position = QPointF(cx + 40 * std::cos(a), cy + 40 * std::sin(a));
        // Half a second after each shot the gun leaves the target for half a second, as a shooter
        // lowers it before the next aim; the shooting step counts a new shot only after that.
        if (shotEvery > 0) {
            const qint64 sinceShot = ms % (qint64(shotEvery) * 1000);
            path[i].visible = ms < 1000 * shotEvery || sinceShot < 500 || sinceShot >= 1000;
        }
    }
    sim.setAimPath(path);
    if (shotEvery > 0) {
        for (qint64 ms = shotEvery * 1000; ms <= 3600 * 1000; ms += shotEvery * 1000)
            sim.addShot(ms);
    }

    QTextStream out(stdout);
    out << "kq_sensorsim: sensor " << sim.identity().serial.toHex() << " on " << address.toString() << ", UDP "
        << SensorSimulator::DiscoveryPort << ", TCP " << sim.tcpPort() << Qt::endl;
    return app.exec();
}
