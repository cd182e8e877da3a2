#pragma once
// What a simulation view computes for one frame, without widgets: the current camera's eye
// point and view direction, the image of every scene point on the drawing target, the painting
// order from the farthest face to the nearest, the light of every face, and the painting of the
// faces and the frame on a drawing surface. The view element owns one and gives it its drawing
// target; the benchmark and the tests drive it on an image or a recording surface.
//
// The lists are sized once per scene and reused: a frame allocates nothing.
#include "engine/Raumvektor.h"
#include "scene/Koerper.h"

#include <QColor>
#include <QPointF>
#include <cstdint>
#include <vector>

namespace Plattform {
class Zeichenfläche;
}

namespace Applikation {

struct KameraDaten;

class Szenenansicht {
public:
    // Number of the camera shown; 0 = not yet chosen (the next frame takes the last camera).
    int AktuelleKamera = 0;
    // The surface being drawn on; nullptr before the first page flip.
    Plattform::Zeichenfläche* Zeichenziel = nullptr;
    // 1 on screen; the page scale while printing.
    double Druckfaktor = 1.0;
    // Colour the target is cleared with.
    QColor Hintergrund = Qt::white;

    // --- Camera and projection ------------------------------------------------------------
    // Places the current camera: corrects AktuelleKamera into 1 … number of cameras and
    // computes the camera's Augpunkt and Blickrichtung. Nothing without a camera or a body.
    void KameraNachführen();
    // v turned from the body's own axes into scene axes (no translation). Body 0 (and any
    // number out of range) is the body at the origin with zero direction.
    static Raumvektor ObjektRelativDrehen(int Körper, const Raumvektor& v);
    // The image of one point given in the body's coordinates.
    BildPunkt PunktProjizieren(int Körper, const Raumvektor& p) const;
    // Rebuilds the image list and the polygon point list and the images of every body's
    // reference point and every face's centre.
    void PunkteProjizieren();

    // --- Depth order, light, painting -----------------------------------------------------
    // Every face's Abstand to the eye point, and the painting order from the farthest face to
    // the nearest; faces at equal distance keep their numbering order.
    void FlächenSortieren();
    // Unit normal of face j from its first, second and last corner; the zero vector when the
    // three lie on one line.
    Raumvektor FlächenNormale(int j) const;
    // Every face's light from the light sources.
    void FlächenBeleuchten();
    // Clears the target (unless it is a printer page) and paints the faces in painting order
    // and the frame. Without a target nothing is done.
    void Zeichnen(bool SeiteLöschen = true);

    // --- Results of the last frame --------------------------------------------------------
    // The image list of the points, kept as two lists side by side so that each step reads
    // only what it needs (index 0 unused): the scene position (X, Y, Z) of point i, for the
    // faces' normals, and its (BildX, BildY), ready to be handed to the polygon call as one
    // run per face. Whether a point lies in front of the camera is kept per face.
    const std::vector<Raumvektor>& Lagen() const { return lagen_; }
    const std::vector<QPointF>& Polygonpunkte() const { return polygon_; }
    // Entry i (from 0) is the face painted i-th; 0 means none.
    const std::vector<int>& Reihenfolge() const { return reihenfolge_; }
    // The colour a face is painted in, from its base colour and its light.
    static QColor Flächenfarbe(const Fläche& f);

private:
    // Per frame: the camera's turns and the body's turns, computed once instead of per point.
    struct Kamerabild {
        Raumvektor auge;
        double cosB = 1, sinB = 0, cosB2 = 1, sinB2 = 0, cosC = 1, sinC = 0;
        double zoom = 0;
        double halbeBreite = 0, halbeHöhe = 0;
    };
    struct Körperlage {
        Raumvektor s, verschiebung, schwerpunkt, position;
        Raumvektor sSchwerpunkt; // s times schwerpunkt per axis, once per body

        double cosT = 1, sinT = 0, cosE = 1, sinE = 0, cosC = 1, sinC = 0;
    };
    static QRgb farbwert(const Fläche& f);
    Kamerabild kamerabild() const;
    static Körperlage körperlage(int körper);
    static BildPunkt projizieren(const Körperlage& k, const Kamerabild& c, double faktor,
                                 const Raumvektor& p);
    const KameraDaten* kamera() const;
    // Two points through the same steps side by side (two lanes of one register), each lane
    // bit for bit what projizieren() gives; the image coordinates as whole-number doubles.
    struct Zwei {
        using Wert = double __attribute__((vector_size(16)));
        using Maske = decltype(Wert{} < Wert{});
        Wert X, Y, Z, bildX, bildY;
        Maske vorn; // all bits set in a lane in front of the camera
    };
    static Zwei projizierenZwei(const Körperlage& k, const Kamerabild& c, double faktor, Zwei::Wert px,
                                Zwei::Wert py, Zwei::Wert pz);
    // The same steps with a body's and the camera's numbers already in both lanes.
    struct ZweiLage;
    struct ZweiKamera;
    template <class Lage, class Kamera>
    static Zwei zweiProjizieren(const Lage& k, const Kamera& c, double faktor, Zwei::Wert px, Zwei::Wert py,
                                Zwei::Wert pz);
    static void projizierenZwei(const Körperlage& k, const Kamerabild& c, double faktor, const Raumvektor& a,
                                const Raumvektor& b, BildPunkt& bildA, BildPunkt& bildB);
    // The light and colour of face j; of faces j … j + 3 side by side, lane by lane the same
    // steps (for lights without a cone).
    void beleuchten(int j, const Raumvektor& auge);
    void vierBeleuchten(int j, const Raumvektor& auge);
    // The centres and points of faces erste … letzte of one body, and whether each face's
    // points all lie in front of the camera.
    void punkteProjizieren(const Körperlage& l, const Kamerabild& c, const ZweiLage& l2, const ZweiKamera& c2,
                           double f, int erste, int letzte, int letzterPunkt);

    std::vector<Raumvektor> lagen_;
    std::vector<QPointF> polygon_;
    std::vector<int> reihenfolge_;
    std::vector<Körperlage> körperlagen_;
    // What painting needs of face j, kept together so that the painting order does not jump
    // about the large face records: its run, its draw mode, whether all its corners lie in
    // front of the camera (projection) and its colour (light).
    struct Malfläche {
        int erster = 0;
        int anzahl = 0;
        QRgb farbe = 0;
        short modus = 13;
        bool vorn = false;
    };
    std::vector<Malfläche> malen_;
    struct Sortierschlüssel {
        std::uint64_t schlüssel;
        int fläche;
    };
    static void radixSortieren(std::vector<Sortierschlüssel>& a, std::vector<Sortierschlüssel>& puffer);
    std::vector<Sortierschlüssel> schlüssel_, puffer_;
};

} // namespace Applikation
