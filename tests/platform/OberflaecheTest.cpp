// What the desktop gives the program's windows: German standard texts, file type filters and
// font names.
#include "platform/Dateifilter.h"
#include "platform/Schriften.h"
#include "platform/Uebersetzung.h"

#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Plattform;

TEST(Oberfläche, FrageknöpfeUndDateidialogSindDeutsch)
{
    ASSERT_TRUE(deutscheStandardtexteLaden());
    EXPECT_TRUE(deutscheStandardtexteLaden());
    QMessageBox frage(QMessageBox::Question, QStringLiteral("Kinemora"), QStringLiteral("Speichern?"),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    auto text = [&frage](QMessageBox::StandardButton k) { return frage.button(k)->text().remove(u'&'); };
    EXPECT_EQ(text(QMessageBox::Yes), QStringLiteral("Ja"));
    EXPECT_EQ(text(QMessageBox::No), QStringLiteral("Nein"));
    EXPECT_EQ(text(QMessageBox::Cancel), QStringLiteral("Abbrechen"));

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QLabel* suchen = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(suchen, nullptr);
    EXPECT_EQ(suchen->text(), QStringLiteral("Suchen in:"));
}

TEST(Oberfläche, DateifilterAusTextUndMuster)
{
    const struct { const char* entwurf; const char* filter; } fälle[] = {
        {"Aufzeichnungen (*.rec)|*.rec", "Aufzeichnungen (*.rec)"},
        {"Aufzeichnungenen (*.rec)|*.rec", "Aufzeichnungenen (*.rec)"},
        {"Konfigurationen|*.kmr", "Konfigurationen (*.kmr)"},
        {"Modelle|*.mod;*.txt|Alle Dateien (*.*)|*.*", "Modelle (*.mod *.txt);;Alle Dateien (*.*)"},
        {"Tabellen (*.tab)|", "Tabellen (*.tab)"},
        {"Konfigurationen (*.kmr)", "Konfigurationen (*.kmr)"},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(dateiFilter(QString::fromUtf8(f.entwurf)), QString::fromUtf8(f.filter)) << f.entwurf;
}

TEST(Oberfläche, SchriftnamenFindenIhreInstallierteFamilie)
{
    EXPECT_EQ(installierteSchrift(QString()), QString());
    EXPECT_EQ(installierteSchrift(QStringLiteral("Gibt es nicht")), QString());
    const QString vorhanden = QFontDatabase::families().value(0);
    if (!vorhanden.isEmpty()) {
        EXPECT_EQ(installierteSchrift(vorhanden), vorhanden);
    }
    if (!QFontDatabase::hasFamily(QStringLiteral("Arial"))
        && QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))) {
        EXPECT_EQ(installierteSchrift(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(QFontInfo(schrift(QStringLiteral("Arial"), 9)).family(), QStringLiteral("Liberation Sans"));
    }
    EXPECT_DOUBLE_EQ(schrift(QStringLiteral("Arial"), 9).pointSizeF(), 9.0);
}
