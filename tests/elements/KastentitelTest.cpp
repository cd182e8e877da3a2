// A message box with a one-word answer is as wide as its title: the window manager would cut it.
#include "elements/Kastentitel.h"

#include <QFontMetrics>
#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

TEST(Kastentitel, KastenIstSoBreitWieSeinTitel)
{
    for (const char* titel : {"ModellGeändert", "AutomatischeGrößenanpassung"}) {
        QMessageBox kasten(QMessageBox::Information, QString::fromUtf8(titel), QStringLiteral("Falsch"),
                           QMessageBox::Ok);
        Applikation::Kastentitel::einrichten(kasten);
        kasten.show();
        QFont fett = kasten.font();
        fett.setBold(true);
        // The title, and beside it the frame's icon and at least three buttons.
        const int titelbreite = QFontMetrics(fett).horizontalAdvance(kasten.windowTitle());
        EXPECT_GE(kasten.width(), titelbreite + 4 * QFontMetrics(fett).height()) << titel;
        EXPECT_GE(kasten.width(), Applikation::Kastentitel::breite(kasten)) << titel;
        // The answer is still shown and can be taken.
        EXPECT_TRUE(kasten.button(QMessageBox::Ok)->isVisible()) << titel;
        kasten.hide();
    }
}
