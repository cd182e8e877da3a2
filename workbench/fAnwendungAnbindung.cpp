// THE WIRING POINT of the main window to modules built separately: the configuration reader
// and writer, the imports, the run control with its recording, the stores of scene objects,
// arrows, models, tables and drawings, and the message windows. Until a module is connected its
// call here reports in German that the function is not available yet, or does what the window
// can do alone. Each body is replaced by the real call when the module arrives.
#include "workbench/fAnwendung.h"

#include "diagram/mTabellenRaum.h"
#include "modeleditor/mModellraum.h"
#include "scene/mObjektraum.h"
#include "workbench/KonfigurationAnbindung.h"
#include "workbench/fSplash.h"
#include "workbench/mBerechnungErsatz.h"
#include "workbench/mDefinitionen.h"
#include "workbench/mKonfiguration.h"
#include "workbench/mStart.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace Applikation {

namespace {

const QString NochNichtVerfügbar = QStringLiteral("Diese Funktion steht noch nicht zur Verfügung.");

// What the configuration reader and writer reach of the window. The registries of vector arrows
// and drawings get their hooks when they are connected.
KonfigurationAnbindung::Haken konfigurationsHaken(fAnwendung& f)
{
    KonfigurationAnbindung::Haken h;
    h.fensterTitel = [&f] { return f.TitelLeisteBestücken(); };
    h.beschriftungSetzen = [&f](const QString& text) { f.setWindowTitle(text); };
    h.fensterAktivieren = [&f](bool aktiv) { f.setEnabled(aktiv); };
    h.startMeldung = [](const QString& text, int prozent) {
        if (!mStart::zustand.splash || !mStart::zustand.splash->isVisible())
            return;
        mStart::StartMeldungAktualisieren(text);
        mStart::zustand.splash->Fortschritt(prozent);
    };
    h.fehlerZeigen = [&f](const QString& text) {
        if (f.FehlerZeigen)
            f.FehlerZeigen(text);
    };
    h.farbschemaSetzen = [](short n) { mBerechnungErsatz::FarbschemaSetzen(n); };
    h.elementErzeugen = [&f](const QString& art, short stand) { return f.ElementErzeugen(art, stand); };
    h.allesZurücksetzen = [&f] { f.AllesZurücksetzen(); };
    h.menüsAktualisieren = [&f] { f.MenüsAktualisieren(); };
    h.elementeAnordnen = [&f] { f.ElementeAnordnen(); };
    return h;
}

} // namespace

QString fAnwendung::KonfigurationsDateiÖffnen()
{
    KonfigurationAnbindung::Haken haken = konfigurationsHaken(*this);
    haken.zeitInitialisieren = [this] { Ablaufsteuerung(Ablauf::ZeitschrittBerechnen); };
    KonfigurationAnbindung ziel(register_, haken);
    const QString ergebnis = mKonfiguration::KonfigurationsDateiÖffnen(ziel);
    FehlerErgebnis = mKonfiguration::FehlerErgebnis();
    return ergebnis;
}

bool fAnwendung::KonfigurationsDateiSpeichern()
{
    KonfigurationAnbindung ziel(register_, konfigurationsHaken(*this));
    return mKonfiguration::KonfigurationsDateiSpeichern(ziel);
}

void fAnwendung::Importieren(int /*importArt*/)
{
    // Imports: -1 whole file, 0 models, 1 tables, 2 drawings, 3 objects, 4 light sources,
    // 5 cameras, 6 arrangements, 10 and 11 first-edition model and table files.
    if (HinweisZeigen)
        HinweisZeigen(NochNichtVerfügbar);
}

void fAnwendung::SpeicherLeeren()
{
    mObjektraum::ObjekteLöschen();
    mModellraum::ModellraumLeeren();
    mTabellenRaum::TabellenLeeren();
    // mVektorraum.VektorenLöschen, mZeichnungsraum.ZeichnungenLöschen: not connected yet.
}

void fAnwendung::Ablaufsteuerung(Ablauf aufruf)
{
    // Run control: ZeitgeberEinstellen, ZeitschrittBerechnen(OhneFortschritt false),
    // AufzeichnungsDateiLöschen, AufzeichnungsDateiAnlegen, AufzeichnungImportieren,
    // AufzeichnungExportieren. Until it is connected the window keeps the timer interval itself.
    switch (aufruf) {
    case Ablauf::ZeitgeberEinstellen:
        zeitgeber.setInterval(static_cast<int>(mDefinitionen::Iterationsintervall * 1000));
        break;
    case Ablauf::AufzeichnungImportieren:
    case Ablauf::AufzeichnungExportieren:
        if (HinweisZeigen)
            HinweisZeigen(NochNichtVerfügbar);
        break;
    case Ablauf::ZeitschrittBerechnen:
    case Ablauf::AufzeichnungsDateiLöschen:
    case Ablauf::AufzeichnungsDateiAnlegen:
        break;
    }
}

void fAnwendung::standardDialogeSetzen()
{
    // Message windows: the system's message boxes until the message windows are connected. A
    // question is never stacked: while one is open a further one is answered "Abbrechen".
    FrageStellen = [this, offen = std::make_shared<bool>(false)](const QString& frage) {
        if (*offen)
            return 0;
        *offen = true;
        const auto antwort = QMessageBox::question(this, QStringLiteral("Kinemora - Frage"), frage,
                                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        *offen = false;
        return antwort == QMessageBox::Yes ? 2 : antwort == QMessageBox::No ? 1 : 0;
    };
    FehlerZeigen = [this](const QString& text) { QMessageBox::critical(this, QStringLiteral("Kinemora - Fehler"), text); };
    HinweisZeigen = [this](const QString& text) { QMessageBox::information(this, QStringLiteral("Kinemora - Hinweis"), text); };
    DateiWählen = [this](bool speichern) {
        const QString filter = QStringLiteral("Konfigurationen (*.kmr)");
        const QString start = AktuellerPfad();
        QString pfad;
        if (speichern) {
            QFileDialog dialog(this, QStringLiteral("Kinemora - Speichern"), start, filter);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setDefaultSuffix(QStringLiteral("kmr"));
            if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
                pfad = dialog.selectedFiles().front();
        } else {
            pfad = QFileDialog::getOpenFileName(this, QStringLiteral("Kinemora - Öffnen"), start, filter);
        }
        return pfad;
    };
    Beenden = [] { QCoreApplication::exit(0); };
}

} // namespace Applikation
