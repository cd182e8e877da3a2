// THE WIRING POINT of the main window to modules built separately: the configuration reader
// and writer, the imports, the run control with its recording, the stores of scene objects,
// arrows, models, tables and drawings, and the message windows. Until a module is connected its
// call here reports in German that the function is not available yet; each such body is
// replaced by the real call when the module arrives.
#include "workbench/fAnwendung.h"

#include "workbench/mAblaufsteuerung.h"
#include "workbench/mDefinitionen.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace Applikation {

namespace {

const QString NochNichtVerfügbar = QStringLiteral("Diese Funktion steht noch nicht zur Verfügung.");

} // namespace

QString fAnwendung::KonfigurationsDateiÖffnen()
{
    // Configuration reader: reads AktuellerPfad(), gives the number of uninterpreted lines or
    // "-1". Not connected yet: nothing is read.
    FehlerErgebnis.clear();
    if (QFileInfo(AktuellerPfad()).isFile() && HinweisZeigen)
        HinweisZeigen(QStringLiteral("Das Öffnen von Konfigurationsdateien steht noch nicht zur Verfügung."));
    return QStringLiteral("-1");
}

bool fAnwendung::KonfigurationsDateiSpeichern()
{
    // Configuration writer: writes AktuellerPfad() after a backup and sets the title. Not
    // connected yet: nothing is written, and the caller learns that.
    if (HinweisZeigen)
        HinweisZeigen(QStringLiteral("Das Speichern von Konfigurationsdateien steht noch nicht zur Verfügung."));
    return false;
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
    // mObjektraum.ObjekteLöschen, mVektorraum.VektorenLöschen, mModellraum.ModellraumLeeren,
    // mTabellenRaum.TabellenLeeren, mZeichnungsraum.ZeichnungenLöschen: not connected yet.
}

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
    a.ZeitgeberIntervallSetzen = [this](int ms) { zeitgeber.setInterval(ms); };
    a.ZeitgeberSchalten = [this](bool an) {
        if (an)
            zeitgeber.start();
        else
            zeitgeber.stop();
    };
    a.ElementeAktualisieren = [this] { ElementeAktualisieren(); };
    a.ZeitschrittAusführen = [this] { ZeitschrittAusführen(); };
    a.FehlerAnzeigen = [this](const QString& text) {
        if (FehlerZeigen)
            FehlerZeigen(text);
    };
    auto dialog = [this](const mAblaufsteuerung::Dateidialog& d, bool speichern) {
        const QString start = d.Ordner.isEmpty() ? d.DateiName : d.Ordner + u'/' + d.DateiName;
        QFileDialog f(this, d.Titel, start, d.Filter);
        f.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        if (!speichern)
            f.setFileMode(QFileDialog::ExistingFile);
        f.setDefaultSuffix(QString(d.Erweiterung).remove(u'.'));
        return f.exec() == QDialog::Accepted && !f.selectedFiles().isEmpty() ? f.selectedFiles().front() : QString();
    };
    a.SpeichernDialog = [dialog](const mAblaufsteuerung::Dateidialog& d) { return dialog(d, true); };
    a.ÖffnenDialog = [dialog](const mAblaufsteuerung::Dateidialog& d) { return dialog(d, false); };
    // mModellraum.AlleModelleNeuEinlesen(false) (ModelleNeuEinlesen) comes with the model store.
}

void fAnwendung::AblaufsteuerungTrennen()
{
    mAblaufsteuerung::Hauptfenster = mAblaufsteuerung::Anbindung{};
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
