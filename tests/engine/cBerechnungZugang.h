/*
 * Gives the engine tests access to cBerechnung's private members through static forwarders. The
 * forwarders read its parse state (sub-models, model pairs, tree names and depths, unread lines),
 * feed it single model lines and error reports, and run its name and assignment look-ups.
 * NeuSchreibenNötig, HauptModellName and NurAllgemein return references, so a test can set those
 * values directly. The includes bring in the stores and the LeereRäume fixture that the engine
 * test files build on.
 */
#pragma once
// Test access to the engine's private members, and the fixture that starts every test with
// empty stores.
#include "engine/cBerechnung.h"
#include "scene/mObjektraum.h"
#include "stores/mDefinitionen.h"
#include "stores/mModellraum.h"
#include "stores/mTabellenRaum.h"

#include "tests/LeereRaeume.h"

#include <gtest/gtest.h>

namespace Applikation {

struct cBerechnungZugang {
    static cGröße* Größe(const cBerechnung& b, int k) { return b.größeNr(k); }
    static cÄnderung* Änderung(const cBerechnung& b, int k) { return b.änderungNr(k); }
    static cZuordnung* Zuordnung(const cBerechnung& b, int k) { return b.zuordnungNr(k); }
    static const std::vector<QString>& TeilModelle(const cBerechnung& b) { return b.TeilModelle_; }
    static const std::vector<QString>& PaarVon(const cBerechnung& b) { return b.ModellPaarVon_; }
    static const std::vector<QString>& PaarNach(const cBerechnung& b) { return b.ModellPaarNach_; }
    static const std::vector<QString>& BaumName(const cBerechnung& b) { return b.ModellBaumName_; }
    static const std::vector<short>& BaumTiefe(const cBerechnung& b) { return b.ModellBaumTiefe_; }
    static const QString& AktuellesTeilModell(const cBerechnung& b) { return b.AktuellesTeilModell_; }
    static bool& NeuSchreibenNötig(cBerechnung& b) { return b.NeuSchreibenNötig_; }
    static bool LinkEntfernenNötig(const cBerechnung& b) { return b.LinkEntfernenNötig_; }
    static QString& HauptModellName(cBerechnung& b) { return b.HauptModellName_; }
    static std::size_t AnzahlUngelesen(const cBerechnung& b) { return b.UngeleseneZeilen_.size(); }
    static QString Ungelesen(const cBerechnung& b, std::size_t i)
    {
        // at() throws std::out_of_range for an index past the unread lines; the three fields are
        // joined with '|' so a test can compare one string.
        const auto& z = b.UngeleseneZeilen_.at(i);
        return z.TeilModellName + QLatin1Char('|') + z.Zeilenart + QLatin1Char('|') + z.Zeilentext;
    }
    static void Lesepass(cBerechnung& b) { b.ModellEinlesenUndPrüfen(); }
    static void Zeile(cBerechnung& b, const QString& art, const QString& text, short nummer,
                      const QString& teilModell)
    {
        b.ModellZeileAuswerten(art, text, nummer, teilModell);
    }
    static void Melden(cBerechnung& b, const QString& art, const QString& name,
                       const QString& meldung, short typ = 0, short nummer = 0)
    {
        b.FehlerMelden(art, name, meldung, typ, nummer);
    }
    // The check's name look-ups, on the elements the engine holds now.
    static QString NameSuchen(cBerechnung& b, const QString& modell, const QString& text)
    {
        // The look-up needs the directory, so it is built from the current elements first and
        // dropped afterwards; a later call therefore never searches a directory made before the
        // elements changed.
        b.verzeichnis();
        const QString name = b.ElementNameSuchen(modell, text);
        b.Verzeichnis_.reset();
        return name;
    }
    static bool Trifft(cBerechnung& b, const QString& modell, const QString& start, const QString& ziel, short u,
                       short t, short n)
    {
        // The directory is built and dropped around the call, as in NameSuchen.
        b.verzeichnis();
        const bool trifft = b.ZuordnungTrifft(modell, start, ziel, u, t, n);
        b.Verzeichnis_.reset();
        return trifft;
    }
    static cGröße* NeueGröße(cBerechnung& b) { return b.neueGröße(); }
    static cÄnderung* NeueÄnderung(cBerechnung& b) { return b.neueÄnderung(); }
    static Formelvorrat& Vorrat() { return cBerechnung::formelvorrat(); }
    // The compiled step program: a switch that keeps an engine on the general path, whether
    // a program is active, and its size.
    static bool& NurAllgemein(cBerechnung& b) { return b.NurAllgemein_; }
    static bool ProgrammAktiv(const cBerechnung& b) { return b.programmAktiv(); }
    // Gives nullptr whenever no program is active, so a test can check both with one pointer.
    static const Schrittprogramm* Programm(const cBerechnung& b) { return b.programmAktiv() ? b.Programm_.get() : nullptr; }
};

} // namespace Applikation
