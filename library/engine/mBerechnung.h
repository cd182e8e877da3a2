#pragma once
// The control library's edition of the helper module. It shares the workbench's helpers and
// differs where the library works otherwise: the elevation angle takes z as the height, and
// the library keeps its own colour scheme.
#include "engine/mBerechnung.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <array>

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

// ---- Decoration tables of the traffic scene ----
// Points over a disc of radius 70 (radius uniform, so they crowd towards the centre), one
// green shade per point as the decimal text of its colour value, and a jitter of -1..1.
inline std::array<double, 1001> ZufallsPunktX{};
inline std::array<double, 1001> ZufallsPunktY{};
inline std::array<QString, 1001> ZufallsFarbe{};
inline std::array<double, 1001> ZitterTabelle{};
// Refills the four tables from the program's random source.
void SzenenZufallsdatenErzeugen();

// ---- Files ----
// The folder of the library's files: the program's folder until it is set.
QString Bibliotheksordner();
void setBibliotheksordner(const QString& ordner);
// What a failed save of the library adds to its message: the system's reason `grund` and the way
// out, for a file in the component's folder (`imOrdner`) or one chosen in a save dialog. Empty
// when there is no reason (the failure was not the system's refusal to write).
QString Speicherhinweis(const QString& grund, bool imOrdner);
// True when the path names an existing entry that is not a folder; false for an empty path
// and whenever the entry cannot be examined.
bool DateiVorhanden(const QString& pfad);
// Names of the entries matching Ordner followed directly by Muster ("*" any run of
// characters, "?" one character, letter case ignored): folders (without "." and "..") when
// MitOrdnern is -1, other entries when MitDateien is -1; sorted by character code, joined by
// ";". The empty text when none qualifies or the folder does not exist.
QString DateiListe(const QString& Ordner, const QString& Muster, short MitOrdnern, short MitDateien);
// "<Leer>" followed by the chapter names of the file, in file order, each once, joined by ";".
// A name is what follows "[" up to "]" or "/", trimmed; the file is read item by item, an
// item ending at a comma or the line's end, a quoted item at its closing quote.
QString KapitelListe(const QString& Ordner, const QString& DateiName);
// The lines of chapter `kapitel` of a table or data-set file that carry data: those after the
// line "[kapitel]" (exactly) up to the next line beginning with "[", without empty lines and
// comments ("'"), each with its commas turned into points. A chapter whose header occurs twice
// gives the lines of both. Nothing when the file does not exist or cannot be read.
std::optional<QStringList> KapitelZeilen(const QString& pfad, const QString& kapitel);

} // namespace Quindel::mBerechnung
