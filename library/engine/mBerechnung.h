#pragma once
// The control library's edition of the helper module. It shares the workbench's helpers and
// differs where the library works otherwise: the elevation angle takes z as the height, and
// the library keeps its own colour scheme.
#include "engine/mBerechnung.h"

namespace Quindel::mBerechnung {

using Applikation::Raumvektor;
using Applikation::mBerechnung::Pi;
using Applikation::mBerechnung::VektorSumme;
using Applikation::mBerechnung::VektorDifferenz;
using Applikation::mBerechnung::VektorMalSkalar;
using Applikation::mBerechnung::VektorDurchSkalar;
using Applikation::mBerechnung::Skalarprodukt;
using Applikation::mBerechnung::Kreuzprodukt;
using Applikation::mBerechnung::PotenzSumme;
using Applikation::mBerechnung::VektorBetrag;
using Applikation::mBerechnung::PunktAbstand;
using Applikation::mBerechnung::Richtungsvektor;
using Applikation::mBerechnung::VektorZwischenwinkel;
using Applikation::mBerechnung::ArcusCosinus;
using Applikation::mBerechnung::RichtungswinkelBerechnen;
using Applikation::mBerechnung::WinkelBerechnen;
using Applikation::mBerechnung::WertMitEinheit;
using Applikation::mBerechnung::Weiß;
using Applikation::mBerechnung::Schemafarben;
using Applikation::mBerechnung::FarbenDesSchemas;
using Applikation::mBerechnung::VergleichsCode;
using Applikation::mBerechnung::VergleichsZeichen;
using Applikation::mBerechnung::FormelTextAufbereiten;
using Applikation::mBerechnung::Mehrzahlendung;
using Applikation::mBerechnung::ZeichenflächeSetzen;

// Elevation angle with c as the height: atan(c / sqrt(a² + b²)), -Pi/2 to Pi/2; for
// a = b = 0 Pi/2, -Pi/2 or 0 by the sign of c; 0 when the quotient overflows.
double HöhenwinkelBerechnen(double a, double b, double c);

// The library's colour scheme, shared by every control of the library: 0 and no colours until
// a scheme is chosen.
inline short Farbschema = 0;
inline Schemafarben AktuelleSchemafarben;

// Takes the colours of scheme 2, 3 or 4, any other number (1 included) scheme 1, and keeps n
// as the current scheme number. No menu to mark.
void FarbschemaSetzen(short n);
// As the workbench's FarbeAusText, against the library's scheme; selects scheme 1 through the
// library's own setter while its scheme number is 0.
int FarbeAusText(const QString& text);

// The state at start: no scheme chosen, scheme colours 0.
void zurücksetzen();

} // namespace Quindel::mBerechnung
