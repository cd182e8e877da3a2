// The Import menu's command: dialog, existence check, import and messages.
#include "workbench/fAnwendungImport.h"

#include "elements/mMeldungen.h"
#include "run/mAblaufsteuerung.h"
#include "stores/mDefinitionen.h"
#include "workbench/ElementFabrik.h"
#include "workbench/fAnwendung.h"
#include "workbench/mImport.h"

#include <algorithm>

namespace Applikation {

void fAnwendung::Importieren(int importArt)
{
    // An import kind without a name ends the command silently.
    const QString name = mImport::ImportArtName(importArt);
    if (name.isEmpty())
        return;
    // Version 1 kinds get a dialog for .mod or .tab files in the current folder. Every other kind
    // gets a .kmr dialog in the Vorlagen folder under the program folder, with Standard.kmr
    // preselected.
    const bool version1 = importArt == mImport::AltesModell || importArt == mImport::AlteTabelle;

    mAblaufsteuerung::Dateidialog d;
    if (!version1) {
        d.Titel = QStringLiteral("Kinemora - ") + name + QStringLiteral(" importieren");
        d.Filter = QStringLiteral("Konfigurationen (*.kmr)");
        d.Erweiterung = QStringLiteral(".kmr");
        d.Ordner = fAnwendung::ProgrammOrdner() + QStringLiteral("/Vorlagen");
        d.DateiName = QStringLiteral("Standard.kmr");
    } else {
        const QString e = importArt == mImport::AltesModell ? QStringLiteral("mod") : QStringLiteral("tab");
        d.Titel = QStringLiteral("Kinemora - ") + name + QStringLiteral(" aus Version 1 importieren");
        d.Filter = name + QStringLiteral(" (*.") + e + u')';
        d.Erweiterung = u'.' + e;
        d.Ordner = mDefinitionen::AktuellerOrdner;
    }
    const auto& dialog = mAblaufsteuerung::Hauptfenster.ÖffnenDialog;
    // Without an open-dialog hook on the main window nothing happens.
    if (!dialog)
        return;
    const QString pfad = dialog(d);
    if (pfad.isEmpty())
        return;

    // Routes messages through FehlerZeigen only when that hook is set.
    auto fehler = [this](const QString& text) {
        if (FehlerZeigen)
            FehlerZeigen(text);
    };
    if (!mMeldungen::DateiVorhanden(pfad)) {
        fehler(mImport::DateiFehltText(pfad, importArt));
        return;
    }

    // mImport::Meldung turns the path and the import result into a message; an empty message means
    // there is nothing to report.
    const QString meldung = mImport::Meldung(pfad, importLaufen(pfad, static_cast<short>(importArt), version1));
    if (!meldung.isEmpty())
        fehler(meldung);
}

QString fAnwendung::ImportArtName(int importArt) { return mImport::ImportArtName(importArt); }

mImport::Ergebnis fAnwendung::importLaufen(const QString& importdatei, short importArt, bool version1)
{
    // Both readers write through a KonfigurationAnbindung over register_ that carries the window's
    // import hooks.
    KonfigurationAnbindung ziel(register_, importHaken(*this));
    if (version1)
        return mImport::ImportierenVersion1(ziel, importdatei, importArt);
    // Before the version 2 reader removes arrangements from register_, pending events are
    // delivered first.
    const auto entfernen = [this] {
        ausstehendeEreignisseZustellen();
        mImport::AnordnungenEntfernen(register_);
    };
    // Asks the element factory whether a type exists, by prefixing "Applikation.s": art "Kamera"
    // is looked up as "Applikation.sKamera".
    const auto erzeugbar = [](const QString& art) { return ElementFabrik::vorhanden(QStringLiteral("Applikation.s") + art); };
    return mImport::ImportierenVersion2(ziel, importdatei, importArt, entfernen, erzeugbar);
}

QString fAnwendung::ImportierenVersion2(const QString& importdatei, short importArt)
{
    const mImport::Ergebnis e = importLaufen(importdatei, importArt, false);
    // Returns the number of lines that were not interpreted as text, or "-1" when the import
    // failed.
    return e.gelungen() ? QString::number(e.nichtInterpretiert.size()) : QStringLiteral("-1");
}

short fAnwendung::ImportierenVersion1(const QString& importdatei, short importArt)
{
    const mImport::Ergebnis e = importLaufen(importdatei, importArt, true);
    // The count is clamped to fit a short: 40000 lines that were not interpreted give 32767. A
    // failed import gives -1.
    return e.gelungen() ? static_cast<short>(std::min<qsizetype>(e.nichtInterpretiert.size(), 32767)) : short(-1);
}

} // namespace Applikation
