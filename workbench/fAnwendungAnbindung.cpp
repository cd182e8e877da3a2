// How the main window reaches the modules built apart from it: the configuration reader and
// writer, the run control with its recording, the stores of scene objects, arrows, models,
// tables and drawings, the message windows, and the layout variants the elements ask for.
#include "workbench/fAnwendung.h"

#include "elements/Elementdienste.h"
#include "elements/mMeldungen.h"
#include "elements/sLogo.h"
#include "run/mAblaufsteuerung.h"
#include "scene/mObjektraum.h"
#include "scene/mVektorraum.h"
#include "scene/mZeichnungsraum.h"
#include "stores/mDefinitionen.h"
#include "stores/mModellraum.h"
#include "stores/mTabellenRaum.h"
#include "workbench/KonfigurationAnbindung.h"
#include "workbench/fAnwendungImport.h"
#include "workbench/fInfo.h"
#include "workbench/fSplash.h"
#include "workbench/mKonfiguration.h"
#include "workbench/mStart.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "elements/Dateidialog.h"
#include "platform/Dateifilter.h"
#include <QFileInfo>

namespace Applikation {

namespace {

// What the configuration reader and writer reach of the window.
KonfigurationAnbindung::Haken konfigurationsHaken(fAnwendung& f)
{
    // Each hook captures the window by reference, so a KonfigurationAnbindung built from these
    // hooks must not outlive the window; both callers below keep it local to one call.
    KonfigurationAnbindung::Haken h;
    h.fensterTitel = [&f] { return f.TitelLeisteBestücken(); };
    h.beschriftungSetzen = [&f](const QString& text) { f.setWindowTitle(text); };
    h.fensterAktivieren = [&f](bool aktiv) { f.setEnabled(aktiv); };
    h.startMeldung = [](const QString& text, int prozent) {
        // Progress goes only to a splash window that exists and is shown; otherwise both the text
        // and the percentage are dropped.
        if (!mStart::zustand.splash || !mStart::zustand.splash->isVisible())
            return;
        mStart::StartMeldungAktualisieren(text);
        mStart::zustand.splash->Fortschritt(prozent);
    };
    h.fehlerZeigen = [&f](const QString& text) {
        // FehlerZeigen is replaceable and may be empty, for example in a test, and then the save
        // error is dropped.
        if (f.FehlerZeigen)
            f.FehlerZeigen(text);
    };
    // The result is false when no control exists for the kind, even though the record and counts
    // are still made.
    h.elementErzeugen = [&f](const QString& art, short stand) { return f.ElementErzeugen(art, stand); };
    h.allesZurücksetzen = [&f] { f.AllesZurücksetzen(); };
    h.menüsAktualisieren = [&f] { f.MenüsAktualisieren(); };
    h.elementeAnordnen = [&f] { f.ElementeAnordnen(); };
    return h;
}

} // namespace

QString fAnwendung::KonfigurationsDateiÖffnen()
{
    // Only opening adds zeitInitialisieren, because saving never recomputes the model state.
    KonfigurationAnbindung::Haken haken = konfigurationsHaken(*this);
    // The start step recomputes the state read at time 0; it does not advance the time. The
    // displays then take its values, as after every step.
    haken.zeitInitialisieren = [this] {
        mAblaufsteuerung::ZeitInitialisieren();
        mAblaufsteuerung::ZeitschrittBerechnen(true);
        register_.ZeitschrittAnElemente(true);
    };
    // The target wraps the registry only for the duration of this call.
    KonfigurationAnbindung ziel(register_, haken);
    const QString ergebnis = mKonfiguration::KonfigurationsDateiÖffnen(ziel);
    // FehlerErgebnis is copied right after the reading, so it always holds the uninterpreted lines
    // of the last opening, even when the result is "-1".
    FehlerErgebnis = mKonfiguration::FehlerErgebnis();
    return ergebnis;
}

bool fAnwendung::KonfigurationsDateiSpeichern()
{
    KonfigurationAnbindung ziel(register_, konfigurationsHaken(*this));
    return mKonfiguration::KonfigurationsDateiSpeichern(ziel);
}

// These are the same hooks as the opening's, including the start step, but they capture the window
// by reference instead of this, so they can be built outside a member function.
KonfigurationAnbindung::Haken importHaken(fAnwendung& fenster)
{
    KonfigurationAnbindung::Haken haken = konfigurationsHaken(fenster);
    haken.zeitInitialisieren = [&fenster] {
        mAblaufsteuerung::ZeitInitialisieren();
        mAblaufsteuerung::ZeitschrittBerechnen(true);
        fenster.Register().ZeitschrittAnElemente(true);
    };
    return haken;
}

// The kept lines of the general settings are cleared together with the stores, so a save after a
// reset cannot write lines from the previous configuration.
void fAnwendung::SpeicherLeeren()
{
    mDefinitionen::BehalteneZeilen.clear();
    mObjektraum::ObjekteLöschen();
    mModellraum::ModellraumLeeren();
    mTabellenRaum::TabellenLeeren();
    mVektorraum::VektorenLöschen();
    // The drawings and the bodies, faces and points built from them: bodies of the old
    // configuration would otherwise stay until the next rebuild.
    mZeichnungsraum::zurücksetzen();
}

// This maps each Ablauf value to one run-control call; the timer's step passes false, while the
// opening's start step passes true.
void fAnwendung::Ablaufsteuerung(Ablauf aufruf)
{
    namespace A = mAblaufsteuerung;
    switch (aufruf) {
    case Ablauf::ZeitgeberEinstellen: A::ZeitgeberEinstellen(); break;
    case Ablauf::ZeitschrittBerechnen: A::ZeitschrittBerechnen(false); break;
    case Ablauf::AufzeichnungsDateiLöschen: A::AufzeichnungsDateiLöschen(); break;
    case Ablauf::AufzeichnungsDateiAnlegen: A::AufzeichnungsDateiAnlegen(); break;
    case Ablauf::AufzeichnungImportieren: A::AufzeichnungImportieren(); break;
    case Ablauf::AufzeichnungExportieren: A::AufzeichnungExportieren(); break;
    }
}

void fAnwendung::AblaufsteuerungAnbinden()
{
    // The run control reaches the run timer, the broadcasts and the dialogs through these.
    auto& a = mAblaufsteuerung::Hauptfenster;
    // The run control can replace the 10 ms interval that the constructor sets.
    a.ZeitgeberIntervallSetzen = [this](int ms) { zeitgeber.setInterval(ms); };
    a.ZeitgeberSchalten = [this](bool an) {
        if (an)
            zeitgeber.start();
        else
            zeitgeber.stop();
    };
    a.ElementeAktualisieren = [this] { ElementeAktualisieren(); };
    a.ElementeLeistenAktualisieren = [this] { ElementeLeistenAktualisieren(); };
    a.ElementeAnordnen = [this] { ElementeAnordnen(); };
    a.ZeitschrittAusführen = [this] { ZeitschrittAusführen(); };
    // Unlike ZeitschrittAusführen, this only hands the current values to the elements and passes
    // true as the start step does, without computing a step.
    a.ElementeZeitschritt = [this] { register_.ZeitschrittAnElemente(true); };
    a.FehlerAnzeigen = [this](const QString& text) {
        if (FehlerZeigen)
            FehlerZeigen(text);
    };
    // One dialog serves both directions. An empty Ordner starts at the bare file name; otherwise
    // Ordner "C:/x" and DateiName "a.csv" start at "C:/x/a.csv". Every dot is removed from
    // Erweiterung, so ".csv" becomes the default suffix "csv". The result is empty when the dialog
    // is cancelled or when nothing was selected.
    auto dialog = [this](const mAblaufsteuerung::Dateidialog& d, bool speichern) {
        const QString start = d.Ordner.isEmpty() ? d.DateiName : d.Ordner + u'/' + d.DateiName;
        QFileDialog f(this, d.Titel, start, Plattform::dateiFilter(d.Filter));
        Dateidialog::einrichten(f);
        f.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        if (!speichern)
            f.setFileMode(QFileDialog::ExistingFile);
        f.setDefaultSuffix(QString(d.Erweiterung).remove(u'.'));
        return f.exec() == QDialog::Accepted && !f.selectedFiles().isEmpty() ? f.selectedFiles().front() : QString();
    };
    // The copied dialog lambda still holds this, so these hooks stay valid only while the window
    // exists; AblaufsteuerungTrennen clears them.
    a.SpeichernDialog = [dialog](const mAblaufsteuerung::Dateidialog& d) { return dialog(d, true); };
    a.ÖffnenDialog = [dialog](const mAblaufsteuerung::Dateidialog& d) { return dialog(d, false); };
}

void fAnwendung::AblaufsteuerungTrennen()
{
    // A default-constructed Anbindung leaves every hook empty, including the dialogs that point at
    // this window.
    mAblaufsteuerung::Hauptfenster = mAblaufsteuerung::Anbindung{};
}

void fAnwendung::ElementdiensteAnbinden()
{
    // What the elements use of the main window: the layout variants and the layout pass.
    auto& d = Elementdienste::dienste;
    d.AktuelleVariante = [this] { return AktuelleVariante(); };
    d.setAktuelleVariante = [this](const QString& name) { setAktuelleVariante(name); };
    d.AnzahlElementVarianten = [this] { return AnzahlElementVarianten(); };
    d.ListeVarianten = [this] { return ListeVarianten(); };
    d.ElementeAnordnen = [this] { ElementeAnordnen(); };
    sLogo::ÜberFensterZeigen = &fInfo::Zeigen;
}

void fAnwendung::ElementdiensteTrennen()
{
    // Only the five services set in ElementdiensteAnbinden are restored, each to the default that
    // standardDienste provides. The about-window pointer is cleared instead.
    const Elementdienste::Dienste standard = Elementdienste::standardDienste();
    auto& d = Elementdienste::dienste;
    d.AktuelleVariante = standard.AktuelleVariante;
    d.setAktuelleVariante = standard.setAktuelleVariante;
    d.AnzahlElementVarianten = standard.AnzahlElementVarianten;
    d.ListeVarianten = standard.ListeVarianten;
    d.ElementeAnordnen = standard.ElementeAnordnen;
    sLogo::ÜberFensterZeigen = nullptr;
}

void fAnwendung::standardDialogeSetzen()
{
    // The answer of mMeldungen is passed on as an int, which is the type FrageStellen declares.
    FrageStellen = [](const QString& frage) { return static_cast<int>(mMeldungen::FrageStellen(frage)); };
    FehlerZeigen = [](const QString& text) { mMeldungen::FehlerZeigen(text); };
    HinweisZeigen = [](const QString& text) { mMeldungen::HinweisZeigen(text); };
    DateiWählen = [this](bool speichern) {
        // The "description|pattern" text is turned into the dialog's filter, and the dialog opens
        // at the current configuration's full path.
        const QString filter = Plattform::dateiFilter(QStringLiteral("Konfigurationen (*.kmr)|*.kmr"));
        const QString start = AktuellerPfad();
        QFileDialog dialog(this, speichern ? QStringLiteral("Kinemora - Speichern") : QStringLiteral("Kinemora - Öffnen"),
                           start, filter);
        Dateidialog::einrichten(dialog);
        if (speichern) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            // A name that is typed without a suffix gets ".kmr" appended, so "Modell" is saved as
            // "Modell.kmr".
            dialog.setDefaultSuffix(QStringLiteral("kmr"));
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
        }
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            return dialog.selectedFiles().front();
        return QString();
    };
    // Exiting with code 0 ends the event loop; closeEvent calls this only after it has set
    // beendet, so the close event that follows is accepted without asking again.
    Beenden = [] { QCoreApplication::exit(0); };
}

} // namespace Applikation
