#include "platform/Festtext.h"

#include <cstring>
#include <limits>

namespace Plattform {

namespace {
constexpr std::size_t Höchstlänge = std::numeric_limits<std::uint32_t>::max();
} // namespace

Festtext::Festtext(const QString& text)
{
    if (text.isEmpty())
        return;
    // A QString made from a Festtext points two characters into its block, at a text as long
    // as the length kept there: then the block is shared rather than copied. (Whatever block
    // passes this test, sharing it gives back exactly this QString.)
    auto* d = const_cast<QString&>(text).data_ptr().d_ptr();
    if (d && text.constData() == reinterpret_cast<const QChar*>(anfang(d) + 2) && länge(d) == text.size()) {
        d_ = d;
        d_->ref();
        return;
    }
    aufbauen(text);
}

Festtext::Festtext(QStringView text)
{
    if (!text.isEmpty())
        aufbauen(text);
}

void Festtext::aufbauen(QStringView text)
{
    // Longer texts than 32 bits can count (8 GB) do not occur in a model; they are cut there.
    const std::size_t länge = std::min(static_cast<std::size_t>(text.size()), Höchstlänge);
    auto [d, frei] = Block::allocate(static_cast<qsizetype>(länge + 3));
    if (!d || !frei)
        return; // out of memory: the empty text, as a failed QString allocation gives
    // Written through the block, not through the pointer that allocate returned: that one is
    // declared to alias nothing, so writes through it that are later read through the block
    // may be dropped by the optimiser.
    char16_t* zeichen = anfang(d);
    zeichen[0] = static_cast<char16_t>(länge & 0xFFFFu);
    zeichen[1] = static_cast<char16_t>(länge >> 16);
    std::memcpy(zeichen + 2, text.utf16(), länge * sizeof(char16_t));
    zeichen[länge + 2] = u'\0';
    d_ = d;
}

QString Festtext::text() const
{
    if (!d_)
        return QString();
    d_->ref();
    return QString(QString::DataPointer(d_, const_cast<char16_t*>(zeichen()), länge()));
}

void Festtext::loslassen() noexcept
{
    if (d_ && !d_->deref())
        Block::deallocate(d_);
}

} // namespace Plattform
