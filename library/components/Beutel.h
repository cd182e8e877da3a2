#pragma once
// The host's property bag as a component sees it: read a key with its default, write a key with
// its default. Over the platform's Eigenschaftsbeutel; tests put a recording bag in between.
#include "platform/Eigenschaftsbeutel.h"

namespace Quindel {

class Beutel {
public:
    explicit Beutel(Plattform::Eigenschaftsbeutel& beutel) : beutel_(beutel) {}
    virtual ~Beutel() = default;
    virtual bool enthält(const QString& schlüssel) const { return beutel_.enthält(schlüssel); }
    // As Eigenschaftsbeutel::lesen: the default when the key is missing or does not convert.
    virtual QVariant lesen(const QString& schlüssel, const QVariant& standard) const
    {
        return beutel_.lesen(schlüssel, standard);
    }
    virtual void schreiben(const QString& schlüssel, const QVariant& wert, const QVariant& standard)
    {
        beutel_.schreiben(schlüssel, wert, standard);
    }

private:
    Plattform::Eigenschaftsbeutel& beutel_;
};

} // namespace Quindel
