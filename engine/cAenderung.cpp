#include "engine/cAenderung.h"

#include <limits>

namespace Applikation {

void cÄnderung::FehlerGefunden()
{
    if (FehlerZahl_ < std::numeric_limits<short>::max())
        ++FehlerZahl_;
}

} // namespace Applikation

namespace Applikation {

void cÄnderung::eigeneZellen()
{
    for (int n = 0; n < Stufen; ++n) {
        kopie_[n] = eigeneKopie_[n];
        art_[n] = &eigeneArt_[n];
    }
}

void cÄnderung::ZellenVerlegen(int stufe, double* werte, int* art)
{
    const int n = Rechenstufen::begrenzt(stufe);
    for (int c = 0; c < 3; ++c)
        werte[c] = kopie_[n][c];
    *art = *art_[n];
    kopie_[n] = werte;
    art_[n] = art;
}

void cÄnderung::ZellenZurückholen()
{
    for (int n = 0; n < Stufen; ++n) {
        for (int c = 0; c < 3; ++c)
            eigeneKopie_[n][c] = kopie_[n][c];
        eigeneArt_[n] = *art_[n];
    }
    eigeneZellen();
}

} // namespace Applikation
