#include "elements/mMeldungen.h"

#include "elements/fHinweis.h"
#include "platform/MalerZeichenflaeche.h"
#include "stores/mDefinitionen.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>

namespace Applikation::mMeldungen {

namespace {
QPointer<fHinweis> fenster;

void zeigenMit(const QString& titel, const QString& text, const QString& schlussfrage)
{
    fHinweis& f = Fenster();
    f.setWindowTitle(titel);
    f.SchalterOK.setBeschriftung(QStringLiteral("Schließen"));
    f.SchalterDrucken.setBeschriftung(QStringLiteral("Drucken"));
    MeldungZeigen(text + QChar(10) + QChar(10) + schlussfrage);
}
} // namespace

void zurücksetzen()
{
    zustand = Zustand{};
    if (fenster)
        fenster->hide();
}

fHinweis& Fenster()
{
    if (!fenster)
        fenster = new fHinweis();
    return *fenster;
}

void HinweisZeigen(const QString& text)
{
    zeigenMit(QStringLiteral("Kinemora - Hinweis"), text,
              QStringLiteral("Möchten Sie diesen Hinweis ausdrucken?"));
}

void FehlerZeigen(const QString& text)
{
    zeigenMit(QStringLiteral("Kinemora - Fehler"), text,
              QStringLiteral("Möchten Sie diese Fehlermeldung ausdrucken?"));
}

void MeldungZeigen(const QString& text)
{
    zustand.MeldungsText = text;
    Fenster().zeigen(text);
}

QStringList DruckZeilen()
{
    const QDateTime jetzt = QDateTime::currentDateTime();
    const QLocale ort;
    return {QStringLiteral("Das Programm Kinemora ") + mDefinitionen::VersionsText
                + QStringLiteral(" - Komponente '") + mDefinitionen::KomponentenName + u'\'',
            QStringLiteral("hat am ") + ort.toString(jetzt.date(), QLocale::ShortFormat)
                + QStringLiteral(" um ") + ort.toString(jetzt.time(), QLocale::ShortFormat)
                + QStringLiteral(" Uhr den folgenden Fehler verursacht:"),
            QString(), zustand.MeldungsText, QString(),
            QStringLiteral("Diese Meldung wurde auf Ihren Wunsch hin ausgedruckt.")};
}

QString PdfZiel() { return QDir(QDir::homePath()).filePath(QStringLiteral("Kinemora-Meldung.pdf")); }

bool ZeilenDrucken(const QStringList& zeilen, QPrinter& drucker)
{
    Plattform::MalerZeichenfläche f(drucker);
    if (!f.maler().isActive())
        return false;
    f.setSchrift(mDefinitionen::SchriftName, mDefinitionen::SchriftGröße > 0 ? mDefinitionen::SchriftGröße : 8);
    f.setTextfarbe(Qt::black);
    const double zeilenHöhe = f.textHöhe(QStringLiteral("X"));
    double y = 0.0;
    for (const QString& absatz : zeilen)
        for (const QString& zeile : absatz.split(QChar(10))) {
            if (y + zeilenHöhe > f.skalenHöhe() && y > 0.0) {
                drucker.newPage();
                y = 0.0;
            }
            f.text(QPointF(0.0, y), zeile);
            y += zeilenHöhe;
        }
    return true;
}

void MeldungDrucken()
{
    fHinweis& f = Fenster();
    const QString titel = f.windowTitle();
    f.setWindowTitle(titel + QStringLiteral(" (wird gedruckt)"));
    const QStringList zeilen = DruckZeilen();
    if (zustand.Druckausgabe) {
        zustand.Druckausgabe(zeilen);
    } else {
        QPrinter drucker;
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(PdfZiel());
        }
        ZeilenDrucken(zeilen, drucker);
    }
    f.setWindowTitle(titel);
}

short FrageStellen(const QString& frage)
{
    if (zustand.FrageOffen == 1)
        return 0;
    zustand.FrageOffen = 1;
    short antwort = 0;
    if (zustand.Antwortgeber) {
        antwort = zustand.Antwortgeber(frage);
    } else {
        const auto knopf = QMessageBox::question(
            nullptr, QStringLiteral("Kinemora - Frage"), frage,
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        antwort = knopf == QMessageBox::Yes ? 2 : knopf == QMessageBox::No ? 1 : 0;
    }
    zustand.FrageOffen = 0;
    return antwort == 2 || antwort == 1 ? antwort : short(0);
}

bool DateiVorhanden(const QString& pfad)
{
    if (pfad.isEmpty())
        return false;
    const QFileInfo info(pfad);
    return info.exists() && !info.isDir();
}

} // namespace Applikation::mMeldungen
