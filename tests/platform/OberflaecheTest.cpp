// What the desktop gives the program's windows: German standard texts, file type filters and
// font names.
#include "platform/Dateiansicht.h"
#include "platform/Dateifilter.h"
#include "platform/Schriften.h"
#include "platform/Uebersetzung.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QThread>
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
    // The second call also reports success, so loading the German texts more than once is
    // accepted.
    EXPECT_TRUE(deutscheStandardtexteLaden());
    QMessageBox frage(QMessageBox::Question, QStringLiteral("Kinemora"), QStringLiteral("Speichern?"),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Button texts mark their keyboard shortcut with '&', which is stripped so only the visible
    // word is compared.
    auto text = [&frage](QMessageBox::StandardButton k) { return frage.button(k)->text().remove(u'&'); };
    EXPECT_EQ(text(QMessageBox::Yes), QStringLiteral("Ja"));
    EXPECT_EQ(text(QMessageBox::No), QStringLiteral("Nein"));
    EXPECT_EQ(text(QMessageBox::Cancel), QStringLiteral("Abbrechen"));

    QFileDialog dialog;
    // Qt's own dialog is forced, so its widgets exist as children and the label can be found by
    // object name.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QLabel* suchen = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(suchen, nullptr);
    EXPECT_EQ(suchen->text(), QStringLiteral("Suchen in:"));
}

TEST(Oberfläche, DateifilterAusTextUndMuster)
{
    // Each entry pairs a draft of text|pattern pairs with the expected Qt filter. A text already
    // ending in its pattern stays as it is, and a bare text gets its patterns appended in
    // parentheses with ';' turned into spaces. Further pairs are joined by ';;', and an empty or
    // missing pattern leaves the text alone.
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
    // This is the first installed family, if any; with no fonts at all, value(0) gives an empty
    // name and the check is skipped.
    const QString vorhanden = QFontDatabase::families().value(0);
    if (!vorhanden.isEmpty()) {
        EXPECT_EQ(installierteSchrift(vorhanden), vorhanden);
    }
    // The substitute for Arial is only checked where Arial itself is missing and Liberation Sans
    // is installed.
    if (!QFontDatabase::hasFamily(QStringLiteral("Arial"))
        && QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))) {
        EXPECT_EQ(installierteSchrift(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(QFontInfo(schrift(QStringLiteral("Arial"), 9)).family(), QStringLiteral("Liberation Sans"));
    }
    // The point size asked for holds whichever family is found.
    EXPECT_DOUBLE_EQ(schrift(QStringLiteral("Arial"), 9).pointSizeF(), 9.0);
}

TEST(Oberfläche, DateilisteZeigtGrößeTypUndDatumDeutsch)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QFile datei(ordner.filePath(QStringLiteral("Bremsweg.kmr")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray(1536, 'x'));
    datei.close();
    const QDateTime zeit(QDate(2026, 3, 4), QTime(5, 6));
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    ASSERT_TRUE(datei.setFileTime(zeit, QFileDevice::FileModificationTime));
    datei.close();
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("Beispiele")));

    QFileSystemModel dateien;
    DeutscheDateiansicht ansicht;
    ansicht.setSourceModel(&dateien);
    const QModelIndex wurzel = dateien.setRootPath(ordner.path());
    // The list is read in the background; a bounded wait, not a timing assertion.
    for (int i = 0; i < 2000 && dateien.rowCount(wurzel) < 2; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    // There are exactly two rows: the file and the folder.
    ASSERT_EQ(dateien.rowCount(wurzel), 2);
    auto zelle = [&](const QString& name, int spalte) {
        const QModelIndex i = ansicht.mapFromSource(dateien.index(ordner.filePath(name), spalte));
        return ansicht.data(i, Qt::DisplayRole).toString();
    };
    EXPECT_EQ(zelle(QStringLiteral("Bremsweg.kmr"), 0), QStringLiteral("Bremsweg.kmr"));
    // 1536 bytes are 1536 / 1024 = 1.5 KiB, shown with two decimals and a German decimal comma.
    EXPECT_EQ(zelle(QStringLiteral("Bremsweg.kmr"), 1), QStringLiteral("1,50 KiB"));
    EXPECT_EQ(zelle(QStringLiteral("Bremsweg.kmr"), 2), QStringLiteral("kmr-Datei"));
    // Day.month.year and 24-hour time match the modification time set above.
    EXPECT_EQ(zelle(QStringLiteral("Bremsweg.kmr"), 3), QStringLiteral("04.03.2026 05:06"));
    EXPECT_EQ(zelle(QStringLiteral("Beispiele"), 2), QStringLiteral("Ordner"));
    // A folder shows the type Ordner and no size.
    EXPECT_EQ(zelle(QStringLiteral("Beispiele"), 1), QString());
}
