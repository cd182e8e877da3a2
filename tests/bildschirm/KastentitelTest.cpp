// A message box with a one-word answer shows its title whole in the window manager's frame, on an
// X server with a window manager (mit_xserver.sh): the title the window manager draws in the
// box's title bar is the one it draws in a window wide enough for any title.
#include "elements/Kastentitel.h"
#include "tests/bildschirm/XAnzeige.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QWidget>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The title part of the window's title bar as the screen shows it while the window is active
// (the title's colours are those of the active window); a null picture when there is none.
QImage titelBild(QWidget& w)
{
    w.show();
    w.activateWindow();
    const auto id = static_cast<unsigned long>(w.winId());
    QRect titel;
    QImage vorher;
    // Read until the window manager has drawn it: the same picture twice.
    const bool gezeichnet = XAnzeige::bis([&] {
        if (XAnzeige::aktivesFenster() != id)
            return false;
        const QList<QRect> teile = XAnzeige::titelleistenteile(id);
        if (teile.isEmpty())
            return false;
        titel = *std::max_element(teile.begin(), teile.end(),
                                  [](const QRect& a, const QRect& b) { return a.width() < b.width(); });
        const QImage jetzt = XAnzeige::bildschirm(titel);
        const bool gleich = jetzt == vorher;
        vorher = jetzt;
        return gleich;
    });
    EXPECT_TRUE(gezeichnet) << w.windowTitle().toStdString() << ": keine Titelleiste";
    return gezeichnet ? vorher : QImage();
}

// The text in a title's picture: its columns from the first to the last that differ from the
// title bar behind the text, whose rows have the colours of `leer`'s first column.
QImage schrift(const QImage& bild, const QImage& leer)
{
    int links = bild.width(), rechts = -1;
    for (int y = 0; y < std::min(bild.height(), leer.height()); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != leer.pixel(0, y)) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
    return rechts < links ? QImage() : bild.copy(links, 0, rechts - links + 1, bild.height());
}

TEST(Kastentitel, TitelStehtGanzImRahmen)
{
    for (const char* name : {"ModellGeändert", "AutomatischeGrößenanpassung"}) {
        const QString titel = QString::fromUtf8(name);
        QWidget weit;
        weit.setWindowTitle(titel);
        weit.resize(1200, 200);
        const QImage ganz = titelBild(weit);
        weit.hide();

        QMessageBox kasten(QMessageBox::Information, titel, QStringLiteral("Falsch"), QMessageBox::Ok);
        Applikation::Kastentitel::einrichten(kasten);
        const QImage gezeigt = titelBild(kasten);
        ASSERT_FALSE(ganz.isNull() || gezeigt.isNull()) << name;
        const QImage soll = schrift(ganz, ganz), ist = schrift(gezeigt, ganz);
        ASSERT_FALSE(soll.isNull()) << name << ": kein Titel im weiten Fenster";
        EXPECT_TRUE(ist == soll) << name << ": der Titel ist " << ist.width() << " Pixel breit, ganz "
                                 << soll.width() << " (Fenster " << kasten.width() << " Pixel)";
        // The answer is still shown and can be taken.
        EXPECT_TRUE(kasten.button(QMessageBox::Ok)->isVisible()) << name;
        kasten.hide();
    }
}

} // namespace
