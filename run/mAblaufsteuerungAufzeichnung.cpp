// Run control: the recording of every live step, playback, seeking, and the exchange of the
// recording as *.rec files. The file is opened and closed inside every operation, so that it is
// complete between steps; a step reaches it in one write of its records and end record, followed
// by the head. A step that cannot be written (a full disk) is cut off again and the run goes on,
// as a missing step is better than a stopped run; the user learns it once, until the recording
// starts afresh. A file that cannot be made at all is told the same way, with the reason, at the
// first step, and the run goes on without one; an export then tells the same reason. Export and
// import report their own errors.
#include "run/mAblaufsteuerung.h"

#include "platform/Schreibgrund.h"
#include "platform/Temporaerdateien.h"
#include "platform/Textdatei.h"
#include "run/mAblaufsteuerungIntern.h"
#include "stores/cAufzeichnungsDatei.h"
#include "stores/mDefinitionen.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace Applikation::mAblaufsteuerung {

namespace {

const QString& pfad()
{
    return mDefinitionen::TempDateiAufzeichnung;
}

qint16 alsInt16(int wert)
{
    return static_cast<qint16>(std::clamp(wert, -32768, 32767));
}

void anzahlAnheben()
{
    if (AnzahlDatensätze < AktuellerDatensatz)
        AnzahlDatensätze = AktuellerDatensatz;
}

QString fehlerÖffnen(const QString& grund)
{
    QString text = QStringLiteral("Die Aufzeichnungsdatei konnte nicht geöffnet werden.");
    if (!grund.isEmpty())
        text += QLatin1Char('\n') + grund;
    return text;
}

// Checks a recording from outside before it replaces ours: its size and head, finite numbers in
// every record, and a closed last step. Records of objects or quantities that the open scene
// lacks (a recording of another scene) are kept: playback skips them.
QString aufzeichnungPrüfen(const QString& quelle)
{
    QFile roh(quelle);
    if (!roh.open(QIODevice::ReadOnly))
        return fehlerÖffnen(QString());
    const qint64 größe = roh.size();
    roh.close();
    if (größe < 2 * cAufzeichnungsDatei::Länge || größe % cAufzeichnungsDatei::Länge != 0)
        return fehlerÖffnen(QStringLiteral(
            "Die Datei ist keine vollständige Aufzeichnung: ihre Länge ist kein Vielfaches von "
            "36 Bytes oder sie enthält keinen Schritt."));

    cAufzeichnungsDatei datei(quelle);
    AufzeichnungsDatensatz kopf;
    if (!datei.öffnen(false) || !datei.lesen(1, kopf))
        return fehlerÖffnen(QString());
    const qint64 anzahl = datei.anzahl();
    if (!(kopf.X == static_cast<double>(anzahl)))
        return fehlerÖffnen(QStringLiteral(
            "Die Datei ist unvollständig oder beschädigt: der Kopf nennt %1 Datensätze, die Datei "
            "enthält %2.").arg(kopf.X).arg(anzahl));
    if (!std::isfinite(kopf.Zeit) || kopf.Zeit < 0.0)
        return fehlerÖffnen(QStringLiteral("Der Kopf der Datei nennt keine gültige Endzeit."));

    AufzeichnungsDatensatz satz;
    for (qint64 n = 2; n <= anzahl; ++n) {
        if (!datei.weiterLesen(satz))
            return fehlerÖffnen(QString());
        if (!std::isfinite(satz.Zeit) || !std::isfinite(satz.X) || !std::isfinite(satz.Y)
            || !std::isfinite(satz.Z))
            return fehlerÖffnen(
                QStringLiteral("Der Datensatz %1 enthält keine gültige Zahl.").arg(n));
        if (satz.Objekt == 0)
            continue;
        if (n == anzahl)
            return fehlerÖffnen(QStringLiteral(
                "Die Datei ist unvollständig: der letzte Schritt ist nicht abgeschlossen."));
    }
    return QString();
}

Dateidialog dialogEinstellungen(const QString& titel, const QString& filter)
{
    Dateidialog d;
    d.Ordner = mDefinitionen::AktuellerOrdner + QStringLiteral("/Aufzeichnungen");
    d.DateiName = QStringLiteral("Aufzeichnung.rec");
    d.Titel = titel;
    d.Filter = filter;
    d.Erweiterung = QStringLiteral("rec");
    return d;
}

// Set by a seek: the step it found is shown at the time sought, not after a wait measured
// from the seek.
bool nachSuchen = false;

void fehlerAnzeigen(const QString& text)
{
    if (Hauptfenster.FehlerAnzeigen)
        Hauptfenster.FehlerAnzeigen(text);
}

// Set once a step could not be written: the message is not repeated at every step.
bool schreibfehlerGemeldet = false;

// Why the recording's file could not be made, while there is none.
QString anlegeGrund;

// The records of the step being written, gathered for one write; kept from step to step.
cAufzeichnungsDatei::Schritt schritt;

} // namespace

namespace intern {

void kopfLesen()
{
    cAufzeichnungsDatei datei(pfad());
    AufzeichnungsDatensatz kopf;
    if (!datei.öffnen(false) || !datei.lesen(1, kopf))
        return;
    // Only a whole, non-negative record count is taken; anything else leaves the count as it was.
    if (kopf.X >= 0.0 && kopf.X <= 9.0e15 && kopf.X == std::floor(kopf.X))
        AnzahlDatensätze = static_cast<qint64>(kopf.X);
    if (std::isfinite(kopf.Zeit))
        MaximaleZeit = kopf.Zeit;
}

} // namespace intern

void AufzeichnungsDateiAnlegen()
{
    // The file replaced is gone even when no new one can be made: its path is not used again.
    anlegeGrund.clear();
    mDefinitionen::TempDateiAufzeichnung =
        Plattform::Temporärdateien::anlegen(QStringLiteral("~rec"), pfad(), &anlegeGrund);
}

void AufzeichnungsDateiLöschen()
{
    Plattform::Temporärdateien::entfernen(pfad());
}

void AufzeichnungZurücksetzen()
{
    AufzeichnungsDateiLöschen();
    schreibfehlerGemeldet = false;
    AnzahlDatensätze = 1;
    AktuellerDatensatz = 1;
    MaximaleZeit = 0.0;
    ModellZeit = 0.0;
}

void AufzeichnungSchreiben()
{
    const int objekte = intern::anzahlObjekte();
    if (objekte < 1)
        return;
    // No file could be made: told once, as a step that cannot be written is; the run goes on.
    if (pfad().isEmpty() && !anlegeGrund.isEmpty() && !schreibfehlerGemeldet) {
        schreibfehlerGemeldet = true;
        fehlerAnzeigen(cAufzeichnungsDatei::nichtAngelegt(anlegeGrund));
    }
    cAufzeichnungsDatei datei(pfad());
    datei.öffnen(true);

    // Record 1 is the head: a step written before the first reset starts behind it as well.
    if (AktuellerDatensatz < 1)
        AktuellerDatensatz = 1;
    anzahlAnheben();

    // A step written inside the recording (after seeking or resuming from playback) ends the
    // recording there: the later steps of the old run would otherwise play after the new ones.
    const bool gekürzt = AktuellerDatensatz < AnzahlDatensätze;
    if (gekürzt) {
        AnzahlDatensätze = AktuellerDatensatz;
        datei.kürzen(AnzahlDatensätze);
    }
    // What the step takes back when it cannot be written whole.
    const qint64 anzahlVorher = AnzahlDatensätze;
    const qint64 aktuellVorher = AktuellerDatensatz;
    const double modellZeitVorher = ModellZeit;
    const double maximaleZeitVorher = MaximaleZeit;

    int sätze = 1;
    for (int j = 1; j <= objekte; ++j)
        sätze += intern::anzahlGrößen(j);
    schritt.beginnen(sätze);
    for (int j = 1; j <= objekte; ++j) {
        const int größen = intern::anzahlGrößen(j);
        for (int i = 1; i <= größen; ++i) {
            if (AnzahlDatensätze == 1)
                ModellZeit = 0.0;
            ++AktuellerDatensatz;
            anzahlAnheben();
            AufzeichnungsDatensatz satz;
            satz.Objekt = alsInt16(j);
            satz.Größe = alsInt16(i);
            satz.Zeit = ModellZeit;
            intern::wertLesen(j, i, satz.X, satz.Y, satz.Z);
            schritt.anhängen(satz);
        }
    }
    // The end record follows the step's last value record: the position stands at the end of the
    // recording here, as a step inside it has cut it there.
    ++AktuellerDatensatz;
    anzahlAnheben();
    schritt.anhängen(AufzeichnungsDatensatz{});
    if (gekürzt)
        MaximaleZeit = ModellZeit;

    AufzeichnungsDatensatz kopf;
    kopf.Objekt = alsInt16(objekte);
    kopf.Größe = alsInt16(intern::anzahlGrößen(1));
    kopf.Zeit = MaximaleZeit;
    kopf.X = static_cast<double>(AnzahlDatensätze);
    datei.schrittSchreiben(aktuellVorher + 1, schritt, kopf);
    const int nummer = datei.fehlernummer();
    if (nummer == 0)
        return;

    // The step is taken back: the file keeps the steps it had, whole, and the head names them.
    AnzahlDatensätze = anzahlVorher;
    AktuellerDatensatz = aktuellVorher;
    ModellZeit = modellZeitVorher;
    MaximaleZeit = maximaleZeitVorher;
    if (gekürzt && datei.anzahl() > 1) {
        kopf.Zeit = MaximaleZeit;
        kopf.X = static_cast<double>(AnzahlDatensätze);
        datei.schreiben(1, kopf);
    }
    if (!schreibfehlerGemeldet) {
        schreibfehlerGemeldet = true;
        fehlerAnzeigen(QStringLiteral("Die Aufzeichnung konnte nicht weitergeschrieben werden.\n")
                       + Plattform::Schreibgrund::nachFehlschlag(pfad(), nummer));
    }
}

void AufzeichnungLesen(bool Erneut)
{
    const bool gesucht = nachSuchen;
    if (!Erneut)
        nachSuchen = false;
    if (!Erneut && AktuellerDatensatz >= AnzahlDatensätze) {
        if (WiedergabeWiederholen)
            ZeitAufAnfang();
        else
            AblaufAnhalten();
        return;
    }
    if (Erneut) {
        // No step has been played yet: reading again from record 1 would take the head for a
        // value record and write its counts into a quantity.
        if (SchrittAnfang < 1) {
            LetzteUhrzeit = intern::uhr();
            return;
        }
        AktuellerDatensatz = SchrittAnfang;
    } else {
        SchrittAnfang = AktuellerDatensatz;
    }

    cAufzeichnungsDatei datei(pfad());
    datei.öffnen(false);
    const int objekte = intern::anzahlObjekte();
    double schrittZeit = 0.0;
    AufzeichnungsDatensatz satz;
    ++AktuellerDatensatz;
    bool gelesen = datei.lesen(AktuellerDatensatz, satz);
    while (gelesen && satz.Objekt != 0) {
        if (satz.Objekt <= objekte && satz.Objekt >= 1
            && satz.Größe >= 1 && satz.Größe <= intern::anzahlGrößen(satz.Objekt))
            intern::wertSetzen(satz.Objekt, satz.Größe, satz.X, satz.Y, satz.Z);
        schrittZeit = satz.Zeit;
        ++AktuellerDatensatz;
        gelesen = datei.weiterLesen(satz);
    }

    if (Erneut) {
        LetzteUhrzeit = intern::uhr();
        return;
    }

    // After a seek the step found is shown at once, at the time sought (or at the step's own
    // time when that is later): a jump to the start stands at exactly 0.
    if (gesucht) {
        const double zeit = std::max(ModellZeit, schrittZeit);
        ZeitschrittWeite = zeit - ModellZeit;
        ModellZeit = zeit;
        LetzteUhrzeit = intern::uhr();
        return;
    }

    // Wait until the clock, scaled by Zeitfaktor, reaches the step's time. The wait sleeps for
    // the time still missing instead of polling; without a positive Zeitfaktor the clock never
    // gets there, so the step is shown at once.
    const double faktor = mDefinitionen::Zeitfaktor;
    double t = intern::uhr();
    double kandidat = ModellZeit + (t - LetzteUhrzeit) * faktor;
    if (kandidat < schrittZeit) {
        const double ziel = LetzteUhrzeit + (schrittZeit - ModellZeit) / faktor;
        if (faktor > 0.0 && std::isfinite(ziel)) {
            // Waits below a microsecond are not worth another round.
            while (ziel - t > 1e-6) {
                intern::warten(ziel - t);
                t = intern::uhr();
            }
            kandidat = std::max(ModellZeit + (t - LetzteUhrzeit) * faktor, schrittZeit);
        } else {
            kandidat = schrittZeit;
        }
    }
    ZeitschrittWeite = kandidat - ModellZeit;
    ModellZeit = kandidat;
    LetzteUhrzeit = t;
}

void AufzeichnungSuchen()
{
    AktuellerDatensatz = 1;
    cAufzeichnungsDatei datei(pfad());
    datei.öffnen(false);
    AufzeichnungsDatensatz satz;
    ++AktuellerDatensatz;
    bool gelesen = datei.lesen(AktuellerDatensatz, satz);
    while (gelesen && !(satz.Zeit >= ModellZeit)) {
        ++AktuellerDatensatz;
        gelesen = datei.weiterLesen(satz);
    }
    --AktuellerDatensatz;
    LetzteUhrzeit = intern::uhr();
    nachSuchen = true;
}

QString AufzeichnungExportierenNach(const QString& Ziel)
{
    const QString meldung = QStringLiteral("Die Aufzeichnungsdatei konnte nicht gespeichert werden.");
    if (Ziel.isEmpty())
        return meldung;
    // Without a file the reason is the one the run was told, not a file without a name.
    if (pfad().isEmpty() && !anlegeGrund.isEmpty())
        return meldung + u'\n' + cAufzeichnungsDatei::nichtAngelegt(anlegeGrund);
    if (const QString grund = Plattform::Textdatei::kopieren(pfad(), Ziel); !grund.isEmpty())
        return meldung + u'\n' + grund;
    return QString();
}

QString AufzeichnungImportierenVon(const QString& Quelle)
{
    const QString fehler = aufzeichnungPrüfen(Quelle);
    if (!fehler.isEmpty())
        return fehler;
    if (pfad().isEmpty())
        AufzeichnungsDateiAnlegen();
    if (!Plattform::Textdatei::kopieren(Quelle, pfad()).isEmpty())
        return fehlerÖffnen(QString());
    mDefinitionen::AufzeichnungsStatus = 0;
    AblaufInitialisieren();
    AblaufAnhalten();
    return QString();
}

void AufzeichnungExportieren()
{
    if (!Hauptfenster.SpeichernDialog)
        return;
    const QString ziel = Hauptfenster.SpeichernDialog(dialogEinstellungen(
        QStringLiteral("Aufzeichnung Speichern"),
        QStringLiteral("Aufzeichnungenen (*.rec)|*.rec")));
    if (ziel.isEmpty())
        return;
    const QString fehler = AufzeichnungExportierenNach(ziel);
    if (!fehler.isEmpty())
        fehlerAnzeigen(fehler);
}

void AufzeichnungImportieren()
{
    if (!Hauptfenster.ÖffnenDialog)
        return;
    const QString quelle = Hauptfenster.ÖffnenDialog(dialogEinstellungen(
        QStringLiteral("Diagramm Öffnen"), QStringLiteral("Aufzeichnungen (*.rec)|*.rec")));
    if (quelle.isEmpty())
        return;
    const QString fehler = AufzeichnungImportierenVon(quelle);
    if (!fehler.isEmpty())
        fehlerAnzeigen(fehler);
}

} // namespace Applikation::mAblaufsteuerung
