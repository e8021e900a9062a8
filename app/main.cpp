#include <QGuiApplication>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("KAVRI Electronics"));
    QGuiApplication::setApplicationName(QStringLiteral("Kavri Quorix"));
    QGuiApplication::setApplicationVersion(QStringLiteral("19.03.9"));
    return 0;
}
