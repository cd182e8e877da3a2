#pragma once
// The drawing surface over a picture in memory that paints many small solid polygons fast: a
// polygon whose fill and one-pixel outline have the same colour and that copies the pen is
// rasterised straight into the picture's pixels (the faces of a scene); everything else is
// painted by the QPainter of the base class. Coordinates are pixels.
#include "platform/MalerZeichenflaeche.h"

#include <QImage>

namespace Plattform {

class BildZeichenfläche final : public MalerZeichenfläche {
public:
    // The picture must stay alive while the surface exists. A picture that is not 32 bits per
    // pixel, or not at 96 dpi, is painted by the QPainter alone.
    explicit BildZeichenfläche(QImage& bild);

    // One solid face of a scene: fill and one-pixel outline in the opaque colour farbe,
    // copying, at the pixel scale; the same pixels as setting pen, fill and copy mode and
    // painting the polygon, but without touching the surface's pen and fill. False (nothing
    // painted) when the face cannot go straight into the picture: the caller paints it the
    // usual way.
    bool flächeMalen(std::span<const QPointF> punkte, QRgb farbe);

protected:
    void pixelPolygon(std::span<const QPointF> punkte) override;

private:
    void direktMalen(std::span<const QPointF> punkte, quint32 farbe);

    uchar* pixel_ = nullptr;
    qsizetype zeilenLänge_ = 0;
    int breite_ = 0;
    int höhe_ = 0;
};

// Marks a function that is also built for processors with the wide vector registers, the
// build chosen when the program loads: the same operations in the same order, so the same
// bits, with wider registers where the code asks for them.
#if defined(__x86_64__) && !defined(KINEMORA_NUR_SCHMAL)
#define KINEMORA_AUCH_BREIT __attribute__((target_clones("avx", "default")))
#else
#define KINEMORA_AUCH_BREIT
#endif

// Marks a helper that takes or gives values of the wide vector types (four doubles) and is
// called from a function marked KINEMORA_AUCH_BREIT. Such a helper must be inlined into each
// build of its caller: compiled on its own it follows the narrow build's calling convention
// (the values in memory), while the wide build's call passes them in the wide registers, so
// the helper would read values that were never written there. Whether the compiler inlines a
// helper on its own depends on the optimisation level; this makes it certain, and a helper
// that cannot be inlined stops the build instead of computing garbage.
#define KINEMORA_IM_BREITEN [[gnu::always_inline]] inline

// Frees the upper halves of the wide vector registers. The toolkit's fills and string
// routines use the wide registers and leave their upper halves in use; on some processors
// every later instruction on the narrow ones (all of the scene's arithmetic) then runs at
// half speed until the halves are freed. Call it after toolkit calls, before such
// arithmetic; it changes no value and does nothing on a processor without wide registers.
void breiteRegisterFreigeben();

// The straight path's fill for any polygon of 2 … 64 corners (with more, nothing is painted),
// convex or not: the pixels whose centres lie inside it (non-zero winding) and its one-pixel
// outline, clipped to a picture of 32-bit pixels whose rows lie zeilenLänge bytes apart.
void polygonPixelMalen(quint32* pixel, qsizetype zeilenLänge, int breite, int höhe, std::span<const QPointF> punkte,
                       quint32 farbe);

} // namespace Plattform
