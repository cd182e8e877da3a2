/*
 * Holds the thirteen property pages as constant tables and answers lookups over them. Each page
 * has its own arrays of groups, rows and enable rules, which the std::array seiten ties together
 * with size, texts and bracket limit. Paired pages share rows through macros that expand into both
 * tables. seite finds a page by name, seitenDerKomponente gives a component's tab list by name,
 * and artVon tells the mechanism which kind of control a coding needs. Nothing here changes at run
 * time, so every span handed out points into this data.
 */
#include "library/accessories/Seiten.h"

#include <array>
#include <cstring>

namespace Quindel::Seiten {

namespace {

using K = Kodierung;

// Shared texts: Leisten heads the bar group of four pages, and WennJa labels the "also at start"
// boxes, each of which an enable rule on its page keeps disabled until its source box is ticked.
constexpr const char* Leisten = "Welche Benutzerleisten sollen angezeigt werden?";
constexpr const char* WennJa = "Wenn ja: Auch schon beim Start?";

// --- pAllgemein1 ---------------------------------------------------------------------------
const Gruppe gAllgemein[] = {
    {.text = "Auf dieser und den folgenden Seiten legen Sie fest, wie sich die Komponente dem "
             "Lernenden beim Start zeigt und wo er selbst etwas verändern darf. Bitte gehen Sie "
             "sorgfältig vor und lesen Sie im Zweifelsfall in der Hilfedatei nach."},
    {.überschrift = "Bitte wählen Sie ein Farbschema für diese Komponente:"},
    {.überschrift = "Wo befinden sich die Daten für diese Komponente?"},
};
// The four scheme options share order 1 and the property FarbSchema. Their values 1 to 4 are what
// reading selects and writing sends; with none selected, writing sends 0. They stand in group 1
// under the scheme heading, and the folder box stands in group 2.
const Zeile zAllgemein[] = {
    {1, {"RadioAll", 1}, "Schema 1 (Rot - Orange - Gelb)", "FarbSchema", K::OptionFarbschema, 1, 1},
    {1, {"RadioAll", 2}, "Schema 2 (Dunkelgrün - Hellgrün)", "FarbSchema", K::OptionFarbschema, 2, 1},
    {1, {"RadioAll", 3}, "Schema 3 (Dunkelblau - Hellblau)", "FarbSchema", K::OptionFarbschema, 3, 1},
    {1, {"RadioAll", 4}, "Schema 4 (Dunkelgrau - Hellgrau)", "FarbSchema", K::OptionFarbschema, 4, 1},
    {2, {"EingabeAll", 0}, "Name des Verzeichnisses:", "Pfad", K::Text, 0, 2},
};

// --- pDateien1 -----------------------------------------------------------------------------
const Gruppe gDateien[] = {
    {.text = "Zu erzeugendene Objekte und Gegenstände, physikalische Modelle und Datensätze, sowie "
             "Zeichnungen, Vektoren und Diagramme werden jeweils in separaten Dateien abgelegt."},
    {},
};
// Seven text boxes, one order each, all in the second, empty group entry. The model file row
// carries the second name ModelDatei, so a component that answers only to that name is still read
// and written.
const Zeile zDateien[] = {
    {1, {"EingabeDat", 0}, "Zu erzeugende Objekte (*.obj):", "ObjektDatei", K::Text, 0, 1},
    {2, {"EingabeDat", 1}, "Zu erzeugendes Szenario (*.szn):", "SzenarioDatei", K::Text, 0, 1},
    {3, {"EingabeDat", 2}, "Physikalische Modelldatei (*.mod):", "ModellDatei", K::Text, 0, 1, 0, nullptr, "ModelDatei"},
    {4, {"EingabeDat", 3}, "Vorgegebene Datensätze (*.dat):", "DatenDatei", K::Text, 0, 1},
    {5, {"EingabeDat", 4}, "Zeichnungsdaten für Objekte (*.drw):", "ZeichnungsDatei", K::Text, 0, 1},
    {6, {"EingabeDat", 5}, "Datenreihen im Diagramm (*.ddr):", "DiagrammDatei", K::Text, 0, 1},
    {7, {"EingabeDat", 6}, "Darzustellende Vektoren (*.vkt):", "VektorDatei", K::Text, 0, 1},
};

// --- pSimulation1 and pSimulation2 ---------------------------------------------------------
const Gruppe gSimulation[] = {
    {},
    {.überschrift = Leisten, .bild = true},
    {.überschrift = "Wahl der zu verwendenden Objekte:"},
};
// Rows common to both simulation pages, pasted into each table. Orders 3 and 4 are bit pairs on
// SimulationAuswahl and SimulationLeiste: the box of value 1 is a and the box of value 2 is b.
// Ticking both writes 1 + 2 = 3, and ticking only b writes 2. Orders 6 and 7 sit in the
// object-choice group 2.
#define SIM_LEISTEN                                                                                         \
    {3, {"HakenSim", 2}, "Maßstab und Drucken", "SimulationAuswahl", K::BitpaarArithmetisch, 1, 1},         \
    {3, {"HakenSim", 3}, "Bezugssystem und Perspektive", "SimulationAuswahl", K::BitpaarArithmetisch, 2, 1}, \
    {4, {"HakenSim", 4}, "Aufzeichnung und Wiedergabe", "SimulationLeiste", K::BitpaarArithmetisch, 1, 1},  \
    {4, {"HakenSim", 5}, "Änderung der Vektordarstellung", "SimulationLeiste", K::BitpaarArithmetisch, 2, 1}, \
    {5, {"HakenSim", 6}, "Für alle: Auch schon beim Start?", "SimulationÄnderungReal", K::Flagge, 0, 1},      \
    {6, {"HakenSim", 16}, "Soll der Benutzer aus einer Liste von Objekten wählen können?", "FahrzeugWahl",    \
     K::Flagge, 0, 2},                                                                                       \
    {7, {"HakenSim", 18}, "Soll der Benutzer Objekte ändern und erzeugen können?", "ObjektLeisteAnzeigen",   \
     K::Flagge, 0, 2}
// The single-simulation page: plain flags for showing the simulation and for showing it at start.
const Zeile zSimulation1[] = {
    {1, {"HakenSim", 0}, "Soll die Simulation zu sehen sein?", "SimulationAnzeigen", K::Flagge, 0, 0},
    {2, {"HakenSim", 1}, WennJa, "SimulationAnzeigenReal", K::Flagge, 0, 0},
    SIM_LEISTEN,
};
// Count pairs: in each order the box of value 1 (HakenSim 7 or 8) stands for the first simulation
// and the box of value 2 (HakenSim 0 or 1) for the second, and the property gets the number
// ticked. Reading 1 ticks only the first box; reading 2 ticks both.
const Zeile zSimulation2[] = {
    {1, {"HakenSim", 7}, "Sollen Simulationen zu sehen sein?", "SimulationAnzeigen", K::Zählpaar, 1, 0, 0, "Erste"},
    {1, {"HakenSim", 0}, "Sollen Simulationen zu sehen sein?", "SimulationAnzeigen", K::Zählpaar, 2, 0, 0, "Zweite"},
    {2, {"HakenSim", 8}, WennJa, "SimulationAnzeigenReal", K::Zählpaar, 1, 0, 0, "Erste"},
    {2, {"HakenSim", 1}, WennJa, "SimulationAnzeigenReal", K::Zählpaar, 2, 0, 0, "Zweite"},
    SIM_LEISTEN,
};
#undef SIM_LEISTEN
// HakenSim 1 is enabled only while HakenSim 0 is ticked, and HakenSim 6 while any of the four bar
// boxes is. Source slots left out keep a null field and are skipped.
const Freigabe fSimulation1[] = {
    {{"HakenSim", 1}, {{"HakenSim", 0}}},
    {{"HakenSim", 6}, {{"HakenSim", 2}, {"HakenSim", 3}, {"HakenSim", 4}, {"HakenSim", 5}}},
};
// As on pSimulation1, plus HakenSim 8 following HakenSim 7, the first boxes of the two count
// pairs.
const Freigabe fSimulation2[] = {
    {{"HakenSim", 1}, {{"HakenSim", 0}}},
    {{"HakenSim", 8}, {{"HakenSim", 7}}},
    {{"HakenSim", 6}, {{"HakenSim", 2}, {"HakenSim", 3}, {"HakenSim", 4}, {"HakenSim", 5}}},
};

// --- pDiagramm1 and pDiagramm2 -------------------------------------------------------------
const Gruppe gDiagramm[] = {{}, {.überschrift = Leisten}};
// Bar rows shared by both diagram pages: two flags and the at-start flag of order 5, all in group
// 1.
#define DIA_LEISTEN                                                                                       \
    {3, {"HakenDia", 2}, "Skalieren, Speichern und Drucken", "DiagrammLeiste", K::Flagge, 0, 1},          \
    {4, {"HakenDia", 3}, "Aufzutragende Größen selbst bestimmen", "DiagrammAuswahl", K::Flagge, 0, 1},    \
    {5, {"HakenDia", 4}, "Für beide: Auch schon beim Start?", "DiagrammÄnderungReal", K::Flagge, 0, 1}
// Single-diagram page: flags for showing the diagram and for showing it at start.
const Zeile zDiagramm1[] = {
    {1, {"HakenDia", 0}, "Soll des Diagramm zu sehen sein?", "DiagrammAnzeigen", K::Flagge, 0, 0},
    {2, {"HakenDia", 1}, WennJa, "DiagrammAnzeigenReal", K::Flagge, 0, 0},
    DIA_LEISTEN,
};
// Count pairs as on pSimulation2: HakenDia 7 and 8 carry value 1, and HakenDia 0 and 1 carry value
// 2.
const Zeile zDiagramm2[] = {
    {1, {"HakenDia", 7}, "Sollen Diagramme zu sehen sein?", "DiagrammAnzeigen", K::Zählpaar, 1, 0, 0, "Erstes"},
    {1, {"HakenDia", 0}, "Sollen Diagramme zu sehen sein?", "DiagrammAnzeigen", K::Zählpaar, 2, 0, 0, "Zweites"},
    {2, {"HakenDia", 8}, WennJa, "DiagrammAnzeigenReal", K::Zählpaar, 1, 0, 0, "Erstes"},
    {2, {"HakenDia", 1}, WennJa, "DiagrammAnzeigenReal", K::Zählpaar, 2, 0, 0, "Zweites"},
    DIA_LEISTEN,
};
#undef DIA_LEISTEN
// HakenDia 4 is enabled while either bar box 2 or bar box 3 is ticked.
const Freigabe fDiagramm1[] = {
    {{"HakenDia", 1}, {{"HakenDia", 0}}},
    {{"HakenDia", 4}, {{"HakenDia", 2}, {"HakenDia", 3}}},
};
// Adds HakenDia 8 following HakenDia 7 to the rules of pDiagramm1.
const Freigabe fDiagramm2[] = {
    {{"HakenDia", 1}, {{"HakenDia", 0}}},
    {{"HakenDia", 8}, {{"HakenDia", 7}}},
    {{"HakenDia", 4}, {{"HakenDia", 2}, {"HakenDia", 3}}},
};

// --- pModell1 ------------------------------------------------------------------------------
const Gruppe gModell[] = {{}, {.überschrift = Leisten}, {.überschrift = "Eingabehilfen bei der Modellerstellung"}};
// ModellLeiste uses the table bit pair. Reading 0 to 3 sets box 2 from bit 1 and box 3 from bit 2,
// so 2 ticks only box 3; a value outside 0 to 3 leaves both boxes as they are. Writing still sends
// a + 2 b.
const Zeile zModell[] = {
    {1, {"HakenMod", 0}, "Soll der Modelleditor zu sehen sein?", "ModellAnzeigen", K::Flagge, 0, 0},
    {2, {"HakenMod", 1}, WennJa, "ModellAnzeigenReal", K::Flagge, 0, 0},
    {3, {"HakenMod", 2}, "Hinzufügen neuer Modellgrößen", "ModellLeiste", K::BitpaarTabelle, 1, 1},
    {3, {"HakenMod", 3}, "Ansicht und Änderung der Dateistruktur", "ModellLeiste", K::BitpaarTabelle, 2, 1},
    {4, {"HakenMod", 4}, "Für beide: Auch schon beim Start?", "ModellÄnderungReal", K::Flagge, 0, 1},
    {5, {"HakenMod", 5}, "Automatische Erstellung erforderlicher Größen", "ErforderlicheAutomatisch", K::Flagge, 0, 2},
    {6, {"HakenMod", 6}, "Automatische Erstellung und Löschung von Zuordnungen", "ZuordnungenAutomatisch", K::Flagge, 0, 2},
};
// Same pattern as the other pages: the at-start box follows HakenMod 0, and the bar at-start box
// follows either bar box.
const Freigabe fModell[] = {
    {{"HakenMod", 1}, {{"HakenMod", 0}}},
    {{"HakenMod", 4}, {{"HakenMod", 2}, {"HakenMod", 3}}},
};

// --- pAusgabe1 -----------------------------------------------------------------------------
const Gruppe gAusgabe[] = {
    {},
    {.überschrift = Leisten},
    {.überschrift = "Welche Größe aus dem Modell soll ausgegeben werden?",
     .text = "Gültige Teile: Wert, Betrag, x, y, z, Richtungswinkel, Höhenwinkel", .textKursiv = true},
};
// Flags at orders 1 to 4 and two text boxes whose strings go to the property unchanged. The italic
// hint of group 2 names the valid parts for AusgabeTeil.
const Zeile zAusgabe[] = {
    {1, {"HakenAus", 0}, "Soll der Ausgabeeditor zu sehen sein?", "AusgabeAnzeigen", K::Flagge, 0, 0},
    {2, {"HakenAus", 1}, WennJa, "AusgabeAnzeigenReal", K::Flagge, 0, 0},
    {3, {"HakenAus", 2}, "Auswahl der anzuzeigenden Größe", "AusgabeLeiste", K::Flagge, 0, 1},
    {4, {"HakenAus", 3}, WennJa, "AusgabeÄnderungReal", K::Flagge, 0, 1},
    {5, {"EingabeAus", 0}, "Name der Größe im Modell:", "AusgabeGröße", K::Text, 0, 2},
    {6, {"EingabeAus", 1}, "Auszugebender Bestandteil:", "AusgabeTeil", K::Text, 0, 2},
};
// Each at-start box follows the box before it.
const Freigabe fAusgabe[] = {
    {{"HakenAus", 1}, {{"HakenAus", 0}}},
    {{"HakenAus", 3}, {{"HakenAus", 2}}},
};

// --- pIteration1 ---------------------------------------------------------------------------
const Gruppe gIteration[] = {
    {.text = "Die Software bildet dynamische Vorgänge durch numerische Iteration nach: kontinuierliche "
             "Abläufe werden in diskrete Zeitintervalle zerlegt, und jeder Zustand wird aus dem "
             "vorhergehenden berechnet."},
    {.überschrift = "Bitte wählen Sie den Iterationsalgorithmus:"},
    {.überschrift = "Welche zeitliche Schrittweite soll verwendet werden?"},
};
// Two-way options: selecting the first row of an order writes 0, otherwise 1 is written. Reading 0
// selects the first option and any other value selects the second. The interval is TextDouble, so
// the mechanism parses the text and hands the property a number.
const Zeile zIteration[] = {
    {1, {"HakenIte", 0}, "Euler-Cauchy-Algorithmus", "IterationsVerfahren", K::OptionZweiweg, 0, 1},
    {1, {"HakenIte", 1}, "Runge-Kutta-Algorithmus", "IterationsVerfahren", K::OptionZweiweg, 1, 1},
    {2, {"HakenIte", 2}, "Echtzeitsimulation mit variabler Schrittweite", "IterationsModus", K::OptionZweiweg, 0, 2},
    {2, {"HakenIte", 3}, "Festes Zeitintervall (kann von realem abweichen)", "IterationsModus", K::OptionZweiweg, 1, 2},
    {3, {"EingabeIte", 0}, "Intervall (s):", "IterationsIntervall", K::TextDouble, 0, 2},
};

// --- pExtra1 -------------------------------------------------------------------------------
const Gruppe gExtra1[] = {
    {.überschrift = "Diagramm mit Drehmomentkennlinie des Motors:"},
    {.überschrift = "Diagramm zur Darstellung der Drehmoment-Drehzahl-Wandlung"},
};
// Two independent diagrams, each with a show flag and its at-start flag in its own group.
const Zeile zExtra1[] = {
    {1, {"HakenSpe", 0}, "Soll das Diagramm angezeigt werden?", "KurveAnzeigen", K::Flagge, 0, 0},
    {2, {"HakenSpe", 1}, WennJa, "KurveAnzeigenReal", K::Flagge, 0, 0},
    {3, {"HakenSpe", 2}, "Soll das Diagramm angezeigt werden?", "FlussAnzeigen", K::Flagge, 0, 1},
    {4, {"HakenSpe", 3}, WennJa, "FlussAnzeigenReal", K::Flagge, 0, 1},
};
const Freigabe fExtra1[] = {
    {{"HakenSpe", 1}, {{"HakenSpe", 0}}},
    {{"HakenSpe", 3}, {{"HakenSpe", 2}}},
};

// --- pExtra2 -------------------------------------------------------------------------------
const Gruppe gExtra2[] = {
    {.überschrift = "Intervallerregung des Rades zur Simulation von Unebenheiten auf der Fahrbahn:"},
};
// Numeric text boxes: the text must parse as a number to be written, but it is handed over as the
// text itself.
const Zeile zExtra2[] = {
    {1, {"EingabeSpe", 0}, "Zeitinterval zwischen zwei Maxima in s :", "StörungsIntervall", K::TextZahl, 0, 0},
    {2, {"EingabeSpe", 1}, "Amplitude einer Störung in m :", "StörungsAmplitude", K::TextZahl, 0, 0},
    {3, {"EingabeSpe", 2}, "Dauer einer Störung in s :", "StörungsDauer", K::TextZahl, 0, 0},
};

// --- pExtra3 -------------------------------------------------------------------------------
// Rows stand in the order they are laid out; the order column gives reading and writing. The
// page is full: the flag box stands in the run's group, in the column of the shorter options,
// and the reaction-time boxes of both vehicles share one line.
const Gruppe gExtra3[] = {
    {.überschrift = "Ablauf und Diagramme:", .spalten = true},
    {.überschrift = "Reaktionszeit:", .spalteLinks = "oben:", .spalteRechts = "unten:"},
    {.überschrift = "Startwerte vorgeben:", .spalteLinks = "Fahrzeug oben:", .spalteRechts = "Fahrzeug unten:"},
};
// Column 1 of group 0 holds the wall options and the flag; column 0 holds the run options. The
// wall options write 0 and 1, so reading 0 selects Anhaltewegverlängerung. Writing follows orders
// 1 to 12, not the row order: the flag of order 12 is written last, and Bremsverzögerung2 (order
// 7) is written before Tempo2 (order 8). ReaktionsModus2 has a third option, with value 3.
const Zeile zExtra3[] = {
    {1, {"RadioSpe", 1}, "1 Diagramm, je 1 Durchlauf", "Vorgabe", K::OptionGewertet, 1, 0, 0},
    {1, {"RadioSpe", 2}, "2 Diagramme, 1 Durchlauf oben, 9 Durchläufe unten (mit ansteigendem Tempo)", "Vorgabe",
     K::OptionGewertet, 2, 0, 0},
    {2, {"RadioSpe", 3}, "Anhaltewegverlängerung", "MauerAnzeigen", K::OptionGewertet, 0, 0, 1},
    {2, {"RadioSpe", 4}, "Aufprallgeschwindigkeit (Mauer als Hindernis)", "MauerAnzeigen", K::OptionGewertet, 1, 0, 1},
    {12, {"HakenSpe", 1}, "Markierung mit Fähnchen?", "FähnchenAnzeigen", K::Flagge, 0, 0, 1},
    {3, {"RadioSpe", 5}, "Vorgeben", "ReaktionsModus1", K::OptionGewertet, 1, 1, 0},
    {3, {"RadioSpe", 6}, "Ermitteln (Test)", "ReaktionsModus1", K::OptionGewertet, 2, 1, 0},
    {11, {"HakenSpe", 0}, "Vom Benutzer änderbar?", "ReaktionAnzeigen", K::Flagge, 0, 1, 0},
    {9, {"EingabeSpe", 4}, "Reaktionszeit s :", "ReaktionsVorgabe1", K::TextZahl, 0, 1, 0},
    {4, {"RadioSpe", 7}, "Vorgeben", "ReaktionsModus2", K::OptionGewertet, 1, 1, 1},
    {4, {"RadioSpe", 8}, "Ermitteln (Test)", "ReaktionsModus2", K::OptionGewertet, 2, 1, 1},
    {4, {"RadioSpe", 9}, "Übernehmen (von oben)", "ReaktionsModus2", K::OptionGewertet, 3, 1, 1},
    {10, {"EingabeSpe", 5}, "Reaktionszeit s :", "ReaktionsVorgabe2", K::TextZahl, 0, 1, 1},
    {5, {"EingabeSpe", 0}, "Geschwindigkeit in km/h :", "Tempo1", K::TextZahl, 0, 2, 0},
    {6, {"EingabeSpe", 1}, "Bremsverzögerung in m/s² :", "Bremsverzögerung1", K::TextZahl, 0, 2, 0},
    {8, {"EingabeSpe", 3}, "Geschwindigkeit in km/h :", "Tempo2", K::TextZahl, 0, 2, 1},
    {7, {"EingabeSpe", 2}, "Bremsverzögerung in m/s² :", "Bremsverzögerung2", K::TextZahl, 0, 2, 1},
};
// Each vehicle's reaction time box is enabled only while its Vorgeben option (value 1) is
// selected.
const Freigabe fExtra3[] = {
    {{"EingabeSpe", 4}, {{"RadioSpe", 5}}},
    {{"EingabeSpe", 5}, {{"RadioSpe", 7}}},
};

// --- pExtra4 -------------------------------------------------------------------------------
const Gruppe gExtra4[] = {
    {.text = "Die Haftgrenze kann als Kamm'scher Kreis dargestellt werden. Die Beschleunigung wird dann "
             "als Linearkombi- nation ihrer Längs- und Querkomponenten angezeigt.",
     .textKursiv = true, .textFett = true},
    {},
    {.überschrift = "Welche Art von Steuerungsgerät wird verwendet? (sofern vorhanden)"},
};
// With neither control option selected, writing leaves SteuerungsVariante unchanged.
const Zeile zExtra4[] = {
    {1, {"HakenSpe", 0}, "Soll der Kamm'sche Kreis angezeigt werden?", "KammKreisAnzeigen", K::Flagge, 0, 1},
    {2, {"HakenSpe", 1}, WennJa, "KammKreisAnzeigenReal", K::Flagge, 0, 1},
    {3, {"RadioSpe", 5}, "Joystick", "SteuerungsVariante", K::OptionGewertet, 1, 2},
    {3, {"RadioSpe", 6}, "Lenkrad und Pedale", "SteuerungsVariante", K::OptionGewertet, 2, 2},
};
const Freigabe fExtra4[] = {{{"HakenSpe", 1}, {{"HakenSpe", 0}}}};

// Bracket limit above every order in these tables, the highest of which is 12, so ApplyChanges
// writes all rows between setting and clearing AktualisierungAussetzen.
constexpr int Alle = 1000;

// The page order here is only the order of alle(); tab order comes from seitenDerKomponente.
// pIteration1 has no bracket (0). pExtra4 brackets only orders 1 and 2 and writes the control
// option of order 3 after AktualisierungAussetzen is cleared.
const std::array<Seite, 13> seiten{{
    {"pAllgemein1", "Allgemein", "Allgemeine Einstellungen", 5520, 4050, gAllgemein, zAllgemein, {}, Alle},
    {"pDateien1", "Fahrzeug", "Namen der zu verwendenden Dateien", 5520, 4050, gDateien, zDateien, {}, Alle},
    {"pSimulation1", "Simulation", "Einstellungen für Simulation", 5520, 4035, gSimulation, zSimulation1,
     fSimulation1, Alle},
    {"pSimulation2", "Simulationen", "Einstellungen für Simulation", 5535, 4050, gSimulation, zSimulation2,
     fSimulation2, Alle},
    {"pDiagramm1", "Diagramm", "Einstellungen für Diagramm", 5520, 4050, gDiagramm, zDiagramm1, fDiagramm1, Alle},
    {"pDiagramm2", "Diagramme", "Einstellungen für Diagramme", 5520, 4050, gDiagramm, zDiagramm2, fDiagramm2, Alle},
    {"pModell1", "Modell", "Einstellungen für Modelleditor", 5520, 4050, gModell, zModell, fModell, Alle},
    {"pAusgabe1", "Ausgabe", "Einstellungen für die Zahlenwertausgabe", 5520, 4050, gAusgabe, zAusgabe, fAusgabe,
     Alle},
    {"pIteration1", "Iteration", "Einstellungen für die numerische Iteration", 5520, 4050, gIteration, zIteration,
     {}, 0},
    {"pExtra1", "Getriebe", "Speziell Einstellungen für Komponente Getriebe", 5520, 4050, gExtra1, zExtra1, fExtra1,
     Alle},
    {"pExtra2", "Stoßdämpfer", "Spezielle Einstellungen für Komponente Stoßdämpfer", 5520, 4050, gExtra2, zExtra2,
     {}, Alle},
    {"pExtra3", "Extra", "Spezielle Einstellungen für Komponente Anhalteweg", 5520, 4050, gExtra3, zExtra3, fExtra3,
     Alle},
    {"pExtra4", "Kurvenfahrt", "Spezielle Einstellungen für Komponente Kurvenfahrt", 5520, 4035, gExtra4, zExtra4,
     fExtra4, 2},
}};

} // namespace

// Equal only when both fields are set, their texts match and the indices agree. strcmp compares
// contents, so the same name written in two tables matches. A slot with a null field equals
// nothing, not even another null slot.
bool Steuer::operator==(const Steuer& o) const
{
    return index == o.index && feld && o.feld && std::strcmp(feld, o.feld) == 0;
}

QString text(const char* s)
{
    // A null pointer gives a null QString, so optional captions and headings can be passed as they
    // are.
    return s ? QString::fromUtf8(s) : QString();
}

std::span<const Seite> alle()
{
    return seiten;
}

const Seite* seite(const QString& name)
{
    // Linear search with exact, case-sensitive comparison; the first page with a matching name
    // wins.
    for (const Seite& s : seiten)
        if (text(s.name) == name)
            return &s;
    return nullptr;
}

QStringList seitenDerKomponente(const QString& komponente)
{
    // Seven common pages in this tab order, with one extra page added for three named components.
    const QStringList gemeinsam{"pAllgemein1", "pDateien1", "pSimulation1", "pDiagramm1",
                                "pAusgabe1",   "pModell1",  "pIteration1"};
    if (komponente == QStringLiteral("Kurvenfahrt"))
        return gemeinsam + QStringList{"pExtra4"};
    if (komponente == QStringLiteral("Getriebe"))
        return gemeinsam + QStringList{"pExtra1"};
    if (komponente == QStringLiteral("Stoßdämpfer"))
        return gemeinsam + QStringList{"pExtra2"};
    if (komponente == QStringLiteral("Punktmassen"))
        return gemeinsam;
    // Anhalteweg gets a list of its own: the count-pair pages pSimulation2 and pDiagramm2, no
    // pAusgabe1, and pExtra3 last. Names are compared exactly, and any other name falls through to
    // the empty list.
    if (komponente == QStringLiteral("Anhalteweg"))
        return {"pAllgemein1", "pDateien1", "pSimulation2", "pDiagramm2", "pModell1", "pIteration1", "pExtra3"};
    return {};
}

Art artVon(Kodierung k)
{
    // The three option codings become options and the three text codings become text boxes; the
    // default sends Flagge, Zählpaar and both bit pairs to check boxes.
    switch (k) {
    case Kodierung::OptionGewertet:
    case Kodierung::OptionZweiweg:
    case Kodierung::OptionFarbschema:
        return Art::Option;
    case Kodierung::Text:
    case Kodierung::TextZahl:
    case Kodierung::TextDouble:
        return Art::Eingabe;
    default:
        return Art::Haken;
    }
}

} // namespace Quindel::Seiten
