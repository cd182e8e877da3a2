// The main window on a screen smaller than itself (800 × 600, a netbook's 1024 × 600), on an X
// server of that size with a window manager (mit_xserver.sh with a size): its title bar and its
// menus lie on the screen, where the mouse reaches them.
#include "tests/bildschirm/XAnzeige.h"
#include "tests/workbench/BeispielImFenster.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace Applikation;

std::string text(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "×"
        + std::to_string(r.height());
}

class KleinerBildschirm : public BeispielImFenster {};

TEST_F(KleinerBildschirm, TitelleisteUndMenuesLiegenAufDemBildschirm)
{
    const QRect fläche = QGuiApplication::primaryScreen()->availableGeometry();
    fAnwendung& f = fensterZeigen();
    const auto id = static_cast<unsigned long>(f.winId());
    const QString titel = u'^' + QRegularExpression::escape(f.windowTitle()) + u'$';
    ASSERT_TRUE(XAnzeige::bis([&] {
        return f.windowHandle()->isExposed() && !XAnzeige::rahmen(id).isNull()
            && XAnzeige::fensterRechteck(titel).isValid();
    })) << "das Hauptfenster erscheint nicht";
    // The window manager may place the window again once it has framed it.
    QRect innen, rahmen, leiste;
    const auto amOrt = [&] {
        innen = XAnzeige::fensterRechteck(titel);
        rahmen = innen.marginsAdded(XAnzeige::rahmen(id));
        const QList<QRect> teile = XAnzeige::titelleistenteile(id);
        leiste = teile.isEmpty() ? QRect() : *std::max_element(teile.begin(), teile.end(), [](const QRect& a, const QRect& b) {
            return a.width() < b.width();
        });
        return fläche.contains(rahmen.topLeft()) && leiste.isValid() && fläche.contains(leiste.topLeft());
    };
    EXPECT_TRUE(XAnzeige::bis(amOrt)) << "Bildschirm " << text(fläche) << ", Fenster mit Rahmen " << text(rahmen)
                                      << ", Titel " << text(leiste);
    ASSERT_TRUE(rahmen.width() > fläche.width() || rahmen.height() > fläche.height())
        << "der Bildschirm " << text(fläche) << " ist nicht kleiner als das Fenster " << text(rahmen);

    QMenuBar& menüs = *f.menuBar();
    int gezeigt = 0;
    for (QAction* menü : menüs.actions()) {
        if (!menü->isVisible())
            continue;
        ++gezeigt;
        const QRect r = menüs.actionGeometry(menü).translated(innen.topLeft() + menüs.mapTo(&f, QPoint()));
        EXPECT_TRUE(fläche.contains(r)) << menü->text().toStdString() << " bei " << text(r);
    }
    EXPECT_GT(gezeigt, 0);
}

} // namespace
