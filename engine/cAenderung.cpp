/*
 * Counts a rate's errors and moves its stage copies 1 to 5 between its own block and an outside
 * packed store, repointing the cell accessors each time.
 */
#include "engine/cAenderung.h"

#include <limits>

namespace Applikation {

void cÄnderung::FehlerGefunden()
{
    // The count stops at the largest short instead of wrapping.
    if (FehlerZahl_ < std::numeric_limits<short>::max())
        ++FehlerZahl_;
}

} // namespace Applikation

namespace Applikation {

void cÄnderung::eigeneZellen()
{
    if (!eigene_)
        eigene_ = std::make_unique<Eigene>();
    // Stage 1 at row 0; three doubles and one kind per stage.
    kopien_ = eigene_->Kopie[0];
    arten_ = eigene_->Art;
    schritt_ = 3;
    artSchritt_ = 1;
}

void cÄnderung::ZellenVerlegen(double* werte, int* art, int schritt, int artSchritt)
{
    for (int n = 1; n < Stufen; ++n) {
        const double* von = zelle(n);
        double* nach = werte + (n - 1) * schritt;
        for (int c = 0; c < 3; ++c)
            nach[c] = von[c];
        art[(n - 1) * artSchritt] = *this->art(n);
    }
    kopien_ = werte;
    arten_ = art;
    schritt_ = schritt;
    artSchritt_ = artSchritt;
    // Accessors now point into the caller's store.
    eigene_.reset();
}

void cÄnderung::ZellenZurückholen()
{
    // Filled from the current cells before eigene_ is replaced, so eigeneZellen keeps this block.
    auto eigene = std::make_unique<Eigene>();
    for (int n = 1; n < Stufen; ++n) {
        for (int c = 0; c < 3; ++c)
            eigene->Kopie[n - 1][c] = zelle(n)[c];
        eigene->Art[n - 1] = *art(n);
    }
    eigene_ = std::move(eigene);
    eigeneZellen();
}

} // namespace Applikation
