// A configuration with speedometers, clocks, sliders, steering and an arrow in both areas, read
// by the real element controls: every line is understood and saving gives back the same bytes.
#include "elements/sPfeil.h"
#include "elements/sRegler.h"
#include "elements/sSteuerung.h"
#include "elements/sTacho.h"
#include "workbench/ElementFabrik.h"
#include "workbench/KonfigurationAnbindung.h"

#include "stores/mDefinitionen.h"
#include "workbench/mKonfiguration.h"
#include "tests/Dateibytes.h"
#include "tests/LeereRaeume.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Applikation;

namespace {

TEST(ElementeZwei, ÖffnenOhneReststückeUndByteGleichSpeichern)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // The stores are static, so they are cleared before reading; otherwise leftovers of an earlier
    // test would enter both the read and the saved bytes.
    mDefinitionen::zurücksetzen();
    mKonfiguration::zurücksetzen();
    räumeLeeren();
    // The registry builds each element's real control from its kind name through ElementFabrik, so
    // every setting goes through the control's own properties.
    ElementRegister r([](const QString& k) { return ElementFabrik::erzeugen(k); });
    KonfigurationAnbindung::Haken h;
    // The binding gets this hook for clearing everything; it empties the variants before the
    // elements and then the stores.
    h.allesZurücksetzen = [&r] {
        r.VariantenLöschen();
        r.ElementeEntfernen();
        räumeLeeren();
    };
    QStringList fehler;
    // Messages are gathered instead of shown, so the end of the test can require that none came.
    h.fehlerZeigen = [&fehler](const QString& t) { fehler.append(t); };
    KonfigurationAnbindung ziel(r, h);

    const QString pfad = QStringLiteral(KINEMORA_TESTDATEN "/workbench/ElementeZwei.kmr");
    const QByteArray vorlage = dateiBytes(pfad);
    ASSERT_FALSE(vorlage.isEmpty());
    mDefinitionen::AktuellerOrdner = QFileInfo(pfad).path();
    mDefinitionen::AktuelleDatei = QFileInfo(pfad).fileName();
    // The result is the number of lines that could not be interpreted, as text; "0" means every
    // line was understood, and on failure FehlerErgebnis names the others.
    ASSERT_EQ(mKonfiguration::KonfigurationsDateiÖffnen(ziel), QStringLiteral("0"))
        << mKonfiguration::FehlerErgebnis().toStdString();

    // Gives null both for a missing name and for an entry without control, so each dynamic_cast
    // below yields null and the ASSERT_NE stops the test.
    auto element = [&r](const char* name) {
        const ElementEintrag* e = r.Eintrag(QString::fromUtf8(name));
        return e ? e->Steuerelement.get() : nullptr;
    };
    auto* tacho = dynamic_cast<sTacho*>(element("Tacho2"));
    ASSERT_NE(tacho, nullptr);
    EXPECT_EQ(tacho->StandardBereich, 0);
    EXPECT_EQ(tacho->max(), 12.5);
    EXPECT_EQ(tacho->BezugAbfragen(), "Auto;Tempo;Betrag");
    auto* regler = dynamic_cast<sRegler*>(element("Regler2"));
    ASSERT_NE(regler, nullptr);
    EXPECT_EQ(regler->Min(), -10.5);
    EXPECT_EQ(regler->Max(), -2.0);
    EXPECT_EQ(regler->Ausrichtung(), "Senkrecht");
    EXPECT_EQ(regler->BezugAbfragen(), "Auto;Bremsverzögerung;x");
    auto* pfeil = dynamic_cast<sPfeil*>(element("Pfeil1"));
    ASSERT_NE(pfeil, nullptr);
    EXPECT_EQ(pfeil->FarbeFüllung(), "signalrot");
    EXPECT_EQ(pfeil->Breitenanpassung(), 0);
    EXPECT_EQ(pfeil->Ausrichtung(), "Oben");
    EXPECT_EQ(pfeil->Beschriftung(), "Kraft");
    auto* steuerung = dynamic_cast<sSteuerung*>(element("Steuerung1"));
    ASSERT_NE(steuerung, nullptr);
    EXPECT_EQ(steuerung->BezugZ().text(), "Auto;Gas;x");
    ASSERT_NE(element("Uhr2"), nullptr);
    // The standard slider's range is the model time's: its maximum is written as it stands.
    auto* zeitregler = dynamic_cast<sRegler*>(element("Regler1"));
    ASSERT_NE(zeitregler, nullptr);
    EXPECT_EQ(zeitregler->Max(), 1e-8);

    // Only the folder changes: saving keeps the file name, so KonfigurationsPfad points into the
    // temporary folder and the test data file stays as it is.
    mDefinitionen::AktuellerOrdner = ordner.path();
    ASSERT_TRUE(mKonfiguration::KonfigurationsDateiSpeichern(ziel));
    // Byte equality covers the order of records, line ends and number formatting, not just the
    // values.
    EXPECT_EQ(dateiBytes(mKonfiguration::KonfigurationsPfad()), vorlage);
    EXPECT_TRUE(fehler.isEmpty());
    räumeLeeren();
    mDefinitionen::zurücksetzen();
}

} // namespace
