// File actions of the main window: new component, open, save, save as, quit.
#include "workbench/fAnwendung.h"

#include "elements/mMeldungen.h"
#include "engine/mBerechnung.h"
#include "stores/mDefinitionen.h"
#include "workbench/mStart.h"


namespace Applikation {

namespace {

const QString FrageNeu = QStringLiteral("Möchten Sie die aktuelle Konfiguration vor dem Öffnen einer neuen Komponente speichern?");
const QString FrageBeenden = QStringLiteral("Möchten Sie die aktuelle Konfiguration vor dem Beenden speichern?");

} // namespace

// Joins the current folder and file name with a slash. With an empty folder only the file name is
// returned: folder "x" and file "a.kmr" give "x/a.kmr", an empty folder gives "a.kmr".
QString fAnwendung::AktuellerPfad()
{
    const QString& ordner = mDefinitionen::AktuellerOrdner;
    const QString& datei = mDefinitionen::AktuelleDatei;
    return ordner.isEmpty() ? datei : ordner + u'/' + datei;
}

// The plural ending from mBerechnung::Mehrzahlendung goes on both the verb and the noun.
// fehlerErgebnis sits between the count line and the closing sentence with no separator, so any
// line break must come from fehlerErgebnis itself.
QString fAnwendung::NichtInterpretiertText(int anzahl, const QString& fehlerErgebnis)
{
    const QString e = mBerechnung::Mehrzahlendung(anzahl);
    return QStringLiteral("Beim Öffnen der Datei '") + mDefinitionen::AktuelleDatei + QStringLiteral("' konnte") + e + u' '
         + QString::number(anzahl) + QStringLiteral(" Zeile") + e + QStringLiteral(" nicht interpretiert werden:") + u'\n'
         + fehlerErgebnis + QStringLiteral("Die Anwendung wird fortgesetzt.");
}

// Stores the component name, folder and file name taken from a path. The file name is rebuilt from
// the component name and the extension that mStart::PfadEndung returns, with "kmr" passed to it.
// KomponentenName must be set first, because the last line reads it.
void fAnwendung::namenAusPfad(QString pfad)
{
    mDefinitionen::KomponentenName = mStart::PfadDateiname(pfad);
    mDefinitionen::AktuellerOrdner = mStart::PfadOrdner(pfad);
    mDefinitionen::AktuelleDatei = mDefinitionen::KomponentenName + u'.' + mStart::PfadEndung(pfad, QStringLiteral("kmr"));
}

// Returns whether the calling action may go on. Answer 0, which is also the result when no
// FrageStellen hook is set, stops the action. Answer 2 saves and goes on only if the save
// succeeded. Any other answer goes on without saving.
bool fAnwendung::speichernFragen(const QString& frage)
{
    const int antwort = FrageStellen ? FrageStellen(frage) : 0;
    if (antwort == 0)
        return false;
    // "Ja": the work is kept only when it was saved; a failed or cancelled save stops the
    // action instead of discarding the configuration.
    if (antwort == 2)
        return DateiSpeichern();
    return true;
}

void fAnwendung::NeueKomponente()
{
    // The question is asked only when at least one "Element" exists; with none, the reset follows
    // at once.
    if (Anzahl(QStringLiteral("Element")) > 0 && !speichernFragen(FrageNeu))
        return;
    AllesZurücksetzen();
    StandardWerteSetzen();
    // With the file name cleared, the next DateiSpeichern falls through to DateiSpeichernUnter.
    mDefinitionen::AktuelleDatei.clear();
    mDefinitionen::KomponentenName.clear();
    setWindowTitle(TitelLeisteBestücken());
}

void fAnwendung::DateiÖffnen()
{
    if (Anzahl(QStringLiteral("Element")) > 0 && !speichernFragen(FrageNeu))
        return;
    // false asks for an open dialog, where DateiSpeichernUnter passes true. An empty path, from a
    // cancelled dialog or a missing hook, ends the action with nothing changed.
    const QString pfad = DateiWählen ? DateiWählen(false) : QString();
    if (pfad.isEmpty())
        return;
    if (!mMeldungen::DateiVorhanden(pfad)) {
        if (FehlerZeigen)
            FehlerZeigen(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" konnte nicht geöffnet werden."));
        return;
    }
    // Defaults and names are set before the reader runs, so the file name in the messages below is
    // the chosen one.
    StandardWerteSetzen();
    namenAusPfad(pfad);
    // The result is read as a number. 0 means every line was read, and a positive count means that
    // many lines were not interpreted: "3" arranges the elements and then warns about 3 lines.
    // Text that is not a number, or a negative number, counts as a failed read.
    const QString ergebnis = KonfigurationsDateiÖffnen();
    bool zahl = false;
    const int n = ergebnis.toInt(&zahl);
    if (zahl && n == 0) {
        ElementeAnordnen();
    } else if (zahl && n > 0) {
        ElementeAnordnen();
        if (FehlerZeigen)
            FehlerZeigen(NichtInterpretiertText(n, FehlerErgebnis));
    } else {
        // On a failed read the title is built from the new names before everything is reset.
        setWindowTitle(TitelLeisteBestücken());
        if (FehlerZeigen)
            FehlerZeigen(QStringLiteral("Die Datei '") + mDefinitionen::AktuelleDatei + QStringLiteral("' konnte ")
                         + QStringLiteral("nicht gelesen werden."));
        AllesZurücksetzen();
    }
}

bool fAnwendung::DateiSpeichern()
{
    // Saves in place only when a file name is known and it is not the standard template; otherwise
    // the user must pick a name, so the template is never written in place.
    if (!mDefinitionen::AktuelleDatei.isEmpty() && !IstStandardvorlage())
        return KonfigurationsDateiSpeichern();
    return DateiSpeichernUnter();
}

bool fAnwendung::DateiSpeichernUnter()
{
    const QString pfad = DateiWählen ? DateiWählen(true) : QString();
    if (pfad.isEmpty())
        return false;
    // The names are taken from the chosen path before the template check, so IstStandardvorlage
    // judges the new name. They stay set when the save is refused.
    namenAusPfad(pfad);
    if (IstStandardvorlage()) {
        if (HinweisZeigen)
            HinweisZeigen(QStringLiteral("Die Standardvorlagedatei kann nicht überschrieben werden.") + u'\n'
                          + QStringLiteral("Bitte speichern Sie die Komponente unter einem anderen Dateinamen."));
        return false;
    }
    // The writer reports its own failures and sets the title.
    return KonfigurationsDateiSpeichern();
}

void fAnwendung::ProgrammBeenden()
{
    if (Anzahl(QStringLiteral("Element")) > 0 && !speichernFragen(FrageBeenden))
        return;
    // The run control is told to delete its recording file, and beendet is set, before the Beenden
    // hook runs.
    Ablaufsteuerung(Ablauf::AufzeichnungsDateiLöschen);
    beendet = true;
    if (Beenden)
        Beenden();
}

} // namespace Applikation
