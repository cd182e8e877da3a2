#pragma once
// The scene part of the library's drawing module: one current surface, a pixel factor and one
// drawing frame shared by every picture of the traffic view. Shapes are given in object units,
// -100 to +100 spanning the object's size; each point goes through the frame (jitter, flips,
// size, heading, position, view offset, view rotation) to the surface. The "device" shapes
// (polygons, circles, arcs, rotated text) take the points in device pixels through the pixel
// factor and rounded to whole pixels, halves to even.
//
// The state lives once for the whole library; zurücksetzen() restores the start state (tests).
// A drawing pass sets the frame, flags and colours it needs before its shapes.
#include <QPointF>
#include <QString>
#include <span>

namespace Quindel {
class Bildfläche;
}

namespace Quindel::mZeichnen {

struct Zustand {
    Bildfläche* fläche = nullptr;
    double pixelFaktor = 0.0;
    double skalaHöhe = 0.0;
    double zitterAmplitude = 0.0;
    int zitterIndex = 0;
    double positionX = 0.0, positionY = 0.0;
    double sx = 0.0, sy = 0.0;
    double richtung = 0.0;
    bool spiegelX = false;
    bool yBehalten = false;
    double versatzX = 0.0, versatzY = 0.0;
    double drehMitteX = 0.0, drehMitteY = 0.0;
    double ansichtWinkel = 0.0;
};

// The module state, for the camera logic and tests.
const Zustand& zustand();
void zurücksetzen();
// Forgets the surface when it is the current one (a surface that goes away calls this).
void flächeVergessen(const Bildfläche* fläche);

// ---- Surface and frame ----
// Makes the surface current, stores the scale height, writes the surface's scale height and
// width where they differ, stores the jitter amplitude.
void ZeichenflächeSetzen(Bildfläche* fläche, double zitterAmplitude, double skalaHöhe, double skalaBreite);
void LageSetzen(double positionX, double größeX, double größeY, double drehMitteX, double versatzX);
void DrehungSetzen(double positionY, double richtung, double drehMitteY, double versatzY, double ansichtWinkel);
// All of the three setters above in one call; the fill style becomes solid. Flips and the
// jitter index stay as they are.
void ObjektrahmenSetzen(double positionX, double positionY, double größeX, double größeY, double richtung,
                        Bildfläche* fläche, double drehMitteX, double drehMitteY, double versatzX,
                        double versatzY, double ansichtWinkel, double zitterAmplitude, double skalaHöhe,
                        double skalaBreite);
void SpiegelungSetzen(bool spiegelX, bool yBehalten);
void ZitterStartSetzen(int index);
void PixelFaktorSetzen(double faktor);
double PixelFaktor();

// ---- Transform ----
// Surface point of the object point, times the factor (1: surface units; the pixel factor:
// device pixels). Every call advances the jitter index by 2.
QPointF PunktTransformieren(double x, double y, double faktor);

// ---- Shapes (object units; nothing happens without a current surface) ----
void PunktZeichnen(double x, double y);
void LinieBis(double x, double y);
void DreieckZeichnen(double x1, double y1, double x2, double y2, double x3, double y3);
void ViereckZeichnen(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
// Points as text: fields separated by "," or ";" read as x, y, x, y, ...; each field is cut
// to a whole number downwards; a trailing x is dropped; a field that is no number takes the
// value of the field before it (0 for the first).
void VieleckZeichnen(const QString& text);
// The same with the fields already read and cut (a drawing's stored commands).
void VieleckZeichnen(std::span<const double> felder);
void EllipseZeichnen(double x, double y, double r);
void BogenZeichnen(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
void KreisausschnittZeichnen(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                             double y4);
// Text centred on the scene point (x, y), turned clockwise by winkel; größe is the character
// height in pixels (0 keeps the surface's size). The frame's object part plays no role.
void TextAusgeben(double x, double y, double winkel, double größe, const QString& text);
// Turn of a text in tenths of a degree, as the font takes it: 3600 for an upright text.
int TextDrehung(double winkel, double ansichtWinkel);
// 1 when the object's origin lies outside the middle third of the surface (border inside).
int BereichVerlassen();

// ---- Colours (colour texts of the library's scheme) ----
// Empty text: no lines; otherwise solid lines in the colour.
void LinienfarbeSetzen(const QString& farbe);
// Empty text: shapes as open outlines; otherwise filled with the colour.
void FüllfarbeSetzen(const QString& farbe);

} // namespace Quindel::mZeichnen
