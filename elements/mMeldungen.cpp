/*
 * Notices and errors end in a question whether to print them, and are shown in the one message
 * window, which is created lazily. The text shown is kept in `zustand` so that `MeldungDrucken`
 * prints the same text. Printing goes through the `Druckausgabe` hook or a `QPrinter`, which
 * writes a PDF file when no printer is found, and the result is reported in a second window.
 * Questions go through the `Antwortgeber` hook or a modal box, guarded by `FrageOffen`.
 */
#include "elements/mMeldungen.h"

#include "elements/Druckausgabe.h"
#include "elements/Hauptfensterbindung.h"
#include "elements/Zeilenbreite.h"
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

#include <algorithm>

namespace Applikation::mMeldungen {

namespace {
// A `QPointer` becomes null when its window is deleted, so `Fenster` and `Druckhinweisfenster`
// then create a new one.
QPointer<fHinweis> fenster;
QPointer<fHinweis> druckhinweis;

// Labels are set again on every message because the window is shared, and its title changes while
// it prints.
void zeigenMit(const QString& titel, const QString& text, const QString& schlussfrage)
{
    fHinweis& f = Fenster();
    f.setWindowTitle(titel);
    f.SchalterOK.setBeschriftung(QStringLiteral("Schließen"));
    f.SchalterDrucken.setBeschriftung(QStringLiteral("Drucken"));
    // Built with one allocation: a message may hold a file's whole line of many megabytes.
    QString ganz;
    ganz.reserve(text.size() + 2 + schlussfrage.size());
    // The text, a blank line, then the question; for example "Datei fehlt" becomes "Datei
    // fehlt\n\nMöchten Sie …".
    ganz.append(text).append(QChar(10)).append(QChar(10)).append(schlussfrage);
    MeldungZeigen(ganz);
}
} // namespace

void zurücksetzen()
{
    // This also clears the hooks and `FrageOffen`. The windows are only hidden, so later messages
    // reuse them.
    zustand = Zustand{};
    if (fenster)
        fenster->hide();
    if (druckhinweis)
        druckhinweis->hide();
}

fHinweis& Fenster()
{
    if (!fenster)
        fenster = new fHinweis();
    return *fenster;
}

fHinweis& Druckhinweisfenster()
{
    if (!druckhinweis) {
        // Made without "Drucken": its one button closes it and sits in the middle.
        druckhinweis = new fHinweis(nullptr, false);
        druckhinweis->setWindowTitle(QStringLiteral("Kinemora - Drucken"));
        druckhinweis->SchalterOK.setBeschriftung(QStringLiteral("OK"));
    }
    return *druckhinweis;
}

void DruckhinweisZeigen(const QString& text)
{
    // The message the notice is about stays as it is, with its text and its "Drucken".
    if (fenster)
        fenster->Rückgabe = 0;
    Druckhinweisfenster().zeigen(text);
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
    // Stored before showing, so that a printout started from this window prints exactly this text.
    zustand.MeldungsText = text;
    Fenster().zeigen(text);
}

QStringList DruckZeilen()
{
    const QDateTime jetzt = QDateTime::currentDateTime();
    const QLocale ort;
    // Head, date and time in the default locale's short format, a blank line, the message, a blank
    // line, and a closing line. Line feeds inside the message are split when drawn.
    return {QStringLiteral("Das Programm Kinemora ") + mDefinitionen::VersionsText
                + QStringLiteral(" - Komponente '") + mDefinitionen::KomponentenName + u'\'',
            QStringLiteral("hat am ") + ort.toString(jetzt.date(), QLocale::ShortFormat)
                + QStringLiteral(" um ") + ort.toString(jetzt.time(), QLocale::ShortFormat)
                + QStringLiteral(" Uhr den folgenden Fehler verursacht:"),
            QString(), zustand.MeldungsText, QString(),
            QStringLiteral("Diese Meldung wurde auf Ihren Wunsch hin ausgedruckt.")};
}

QString PdfZiel()
{
    return QDir(QDir::homePath()).filePath(QStringLiteral("Kinemora-Meldung.pdf"));
}

void ZeilenZeichnen(const QStringList& zeilen, Plattform::Zeichenfläche& f, const std::function<void()>& neueSeite)
{
    f.setSchrift(mDefinitionen::SchriftName, mDefinitionen::SchriftGröße > 0 ? mDefinitionen::SchriftGröße : 8);
    f.setTextfarbe(Qt::black);
    // The first break is searched from page width divided by the width of "n"; `max` keeps the
    // divisor at least 1. For example, 600 / 6 gives 100.
    const double zeilenHöhe = f.textHöhe(QStringLiteral("X"));
    const double breite = f.skalenBreite();
    const Zeilenbreite::Maß maß = [&f](QStringView t) { return f.textBreite(t.toString()); };
    qsizetype schätzung = static_cast<qsizetype>(breite / std::max(1.0, f.textBreite(QStringLiteral("n"))));
    double y = 0.0;
    for (const QString& absatz : zeilen)
        for (QStringView rest : QStringView(absatz).split(QChar(10))) {
            // A do-while loop draws an empty line once: `umbruch` returns 0, `y` still advances,
            // and `rest` stays empty.
            do {
                const qsizetype n = Zeilenbreite::umbruch(rest, breite, schätzung, maß);
                // A page break happens only below the first line of a page, so a line taller than
                // the page cannot request new pages endlessly.
                if (y + zeilenHöhe > f.skalenHöhe() && y > 0.0) {
                    neueSeite();
                    y = 0.0;
                }
                f.text(QPointF(0.0, y), rest.first(n).toString());
                y += zeilenHöhe;
                rest = rest.sliced(n);
            } while (!rest.isEmpty());
        }
}

bool ZeilenDrucken(const QStringList& zeilen, QPagedPaintDevice& drucker)
{
    Plattform::MalerZeichenfläche f(drucker);
    // An inactive painter means the device could not begin a document.
    if (!f.maler().isActive())
        return false;
    ZeilenZeichnen(zeilen, f, [&drucker] { drucker.newPage(); });
    // Ending the document writes it out (a PDF file, the job for the printer); it can fail.
    return f.maler().end();
}

void MeldungDrucken()
{
    fHinweis& f = Fenster();
    const QString titel = f.windowTitle();
    f.setWindowTitle(titel + QStringLiteral(" (wird gedruckt)"));
    const QStringList zeilen = DruckZeilen();
    QString pdf;
    bool gedruckt = true;
    QString fehler = QStringLiteral("Die Meldung konnte nicht gedruckt werden.");
    // The hook replaces the printer: `gedruckt` stays true and `pdf` empty, so no notice follows.
    if (zustand.Druckausgabe) {
        zustand.Druckausgabe(zeilen);
    } else {
        const auto malen = [&zeilen](QPagedPaintDevice& seiten) { return ZeilenDrucken(zeilen, seiten); };
        QPrinter drucker;
        if (!(zustand.DruckerVorhanden ? zustand.DruckerVorhanden() : !QPrinterInfo::availablePrinters().isEmpty())) {
            // A new file: an earlier printout keeps its name and its bytes.
            drucker.setOutputFormat(QPrinter::PdfFormat);
            const Plattform::PdfDatei::Ergebnis ergebnis = Druckausgabe::inNeueDatei(drucker, PdfZiel(), malen);
            pdf = ergebnis.Datei;
            gedruckt = ergebnis.ausgang == Plattform::PdfDatei::Ausgang::Geschrieben;
            fehler = Druckausgabe::fehlerText(QStringLiteral("Es ist kein Drucker eingerichtet, und die Meldung"), ergebnis);
        } else {
            gedruckt = Druckausgabe::aufDrucker(drucker, malen).ausgang == Plattform::PdfDatei::Ausgang::Geschrieben;
        }
    }
    f.setWindowTitle(titel);
    // Printed into a file the user did not choose: he learns where it is, and whether it failed.
    const QString datei = QDir::toNativeSeparators(pdf);
    // A failure notice takes precedence. A PDF that was written is named to the user. A printout
    // that went to a printer needs no notice.
    if (!gedruckt)
        DruckhinweisZeigen(fehler);
    else if (!pdf.isEmpty())
        DruckhinweisZeigen(QStringLiteral("Es ist kein Drucker eingerichtet. Die Meldung wurde in die Datei '") + datei
                           + QStringLiteral("' geschrieben."));
}

short FrageStellen(const QString& frage)
{
    // An open question makes a nested call return 0, cancel, at once.
    if (zustand.FrageOffen == 1)
        return 0;
    zustand.FrageOffen = 1;
    short antwort = 0;
    if (zustand.Antwortgeber) {
        antwort = zustand.Antwortgeber(frage);
    } else {
        QMessageBox kasten(QMessageBox::Question, QStringLiteral("Kinemora - Frage"), frage,
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // The box belongs to the main window and lies above it. The program waits for its answer:
        // minimised, it would leave the program blocked with nothing on the screen that says why,
        // so it is answered as its Escape answers it, and nothing changes.
        Hauptfensterbindung::binden(kasten);
        kasten.exec();
        const auto knopf = kasten.standardButton(kasten.clickedButton());
        // Yes gives 2 and No gives 1. Cancel, Escape or closing the box gives 0.
        antwort = knopf == QMessageBox::Yes ? 2 : knopf == QMessageBox::No ? 1 : 0;
    }
    zustand.FrageOffen = 0;
    // Any other value from `Antwortgeber` counts as cancel.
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
