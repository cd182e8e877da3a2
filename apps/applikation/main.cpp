#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Kinemora - <unbenannt>"));
    fenster.resize(1024, 720);
    fenster.show();
    return app.exec();
}
