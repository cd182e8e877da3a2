#pragma once
// A text that is only ever replaced as a whole, never edited in place, kept in one pointer
// (a QString takes three): for the names, symbols, units and formulas of which a model holds
// thousands. It lives in the same shared block as a QString, so turning it into a QString and
// back shares the characters without a copy; a QString whose block came from a Festtext is
// taken over the same way. The empty text (null or empty alike) holds no block and reads as a
// null QString.
//
// The block holds the length in the two characters before the text, so that the pointer alone
// is enough: QString itself keeps the length beside its pointer.
#include <QString>
#include <QStringView>
#include <QtCore/qhashfunctions.h>

#include <cstddef>

namespace Plattform {

class Festtext {
public:
    Festtext() noexcept = default;
    Festtext(const QString& text); // NOLINT: converts implicitly, as a QString member did
    Festtext(QStringView text);
    Festtext(const Festtext& anderer) noexcept : d_(anderer.d_) { halten(); }
    Festtext(Festtext&& anderer) noexcept : d_(anderer.d_) { anderer.d_ = nullptr; }
    Festtext& operator=(const Festtext& anderer) noexcept
    {
        Festtext kopie(anderer);
        tauschen(kopie);
        return *this;
    }
    Festtext& operator=(Festtext&& anderer) noexcept
    {
        tauschen(anderer);
        return *this;
    }
    ~Festtext() { loslassen(); }

    // The text as a QString sharing the same block (no copy of the characters).
    QString text() const;
    operator QString() const { return text(); } // NOLINT: reads as the QString it replaces
    QStringView view() const noexcept { return d_ ? QStringView(zeichen(), länge()) : QStringView(); }

    qsizetype size() const noexcept { return d_ ? länge() : 0; }
    bool isEmpty() const noexcept { return d_ == nullptr; }
    void clear() noexcept
    {
        loslassen();
        d_ = nullptr;
    }

    // Exact comparison, as QString compares.
    friend bool operator==(const Festtext& a, const Festtext& b) noexcept
    {
        return a.d_ == b.d_ || a.view() == b.view();
    }
    friend bool operator==(const Festtext& a, const QString& b) noexcept { return a.view() == QStringView(b); }
    friend bool operator==(const Festtext& a, QStringView b) noexcept { return a.view() == b; }
    friend bool operator==(const Festtext& a, const char16_t* b) noexcept { return a.view() == QStringView(b); }

private:
    using Block = QTypedArrayData<char16_t>;

    void halten() const noexcept
    {
        if (d_)
            d_->ref();
    }
    void loslassen() noexcept;
    void tauschen(Festtext& anderer) noexcept
    {
        Block* d = d_;
        d_ = anderer.d_;
        anderer.d_ = d;
    }
    // Where a block's characters start (before the two characters of the length).
    static char16_t* anfang(Block* d) noexcept { return Block::dataStart(d, alignof(Block::AlignmentDummy)); }
    const char16_t* zeichen() const noexcept { return anfang(d_) + 2; }
    static qsizetype länge(Block* d) noexcept
    {
        const char16_t* a = anfang(d);
        return static_cast<qsizetype>(static_cast<std::size_t>(a[0]) | (static_cast<std::size_t>(a[1]) << 16));
    }
    qsizetype länge() const noexcept { return länge(d_); }
    void aufbauen(QStringView text);

    Block* d_ = nullptr;
};

inline size_t qHash(const Festtext& text, size_t seed = 0) noexcept { return ::qHash(text.view(), seed); }

} // namespace Plattform
