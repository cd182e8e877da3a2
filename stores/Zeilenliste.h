#pragma once
// The lines of a store that every part of the program may read, but that change only through
// the members below, so that an index kept beside the lines can tell whether it still fits them:
// every change other than appending at the end advances stand(); lines appended since the index
// was made are seen from the size. The members that read are those of a vector, so that code
// reading the store reads as it would with one. Each line is held by its own pointer: removing
// lines moves only pointers, however many lines follow.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace Applikation {

template <typename Zeile>
class Zeilenliste {
    using Zeiger = std::vector<std::unique_ptr<Zeile>>;

public:
    using value_type = Zeile;

    class const_iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = Zeile;
        using difference_type = std::ptrdiff_t;
        using pointer = const Zeile*;
        using reference = const Zeile&;

        const_iterator() = default;
        explicit const_iterator(typename Zeiger::const_iterator i) : i_(i) {}
        reference operator*() const { return **i_; }
        pointer operator->() const { return i_->get(); }
        const_iterator& operator++()
        {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) { return const_iterator(i_++); }
        const_iterator& operator--()
        {
            --i_;
            return *this;
        }
        const_iterator operator--(int) { return const_iterator(i_--); }
        bool operator==(const const_iterator& andere) const { return i_ == andere.i_; }

    private:
        typename Zeiger::const_iterator i_;
    };

    const_iterator begin() const { return const_iterator(zeilen_.begin()); }
    const_iterator end() const { return const_iterator(zeilen_.end()); }
    std::size_t size() const { return zeilen_.size(); }
    bool empty() const { return zeilen_.empty(); }
    const Zeile& operator[](std::size_t i) const { return *zeilen_[i]; }
    const Zeile& front() const { return *zeilen_.front(); }
    const Zeile& back() const { return *zeilen_.back(); }

    // Changes that leave every line before the end as it was: an index only adds the new lines.
    void push_back(Zeile z) { zeilen_.push_back(std::make_unique<Zeile>(std::move(z))); }
    void reserve(std::size_t n) { zeilen_.reserve(n); }

    // Changes that move or remove lines: an index must be made anew.
    void clear()
    {
        zeilen_.clear();
        ++stand_;
    }
    // Removes the lines at the places orte (0-based, ascending); the others keep their order and
    // close up.
    void entfernen(const std::vector<int>& orte)
    {
        if (orte.empty())
            return;
        ++stand_;
        std::size_t ziel = static_cast<std::size_t>(orte.front());
        std::size_t k = 0;
        for (std::size_t i = ziel; i < zeilen_.size(); ++i) {
            if (k < orte.size() && static_cast<std::size_t>(orte[k]) == i) {
                ++k;
                continue;
            }
            zeilen_[ziel++] = std::move(zeilen_[i]);
        }
        zeilen_.resize(ziel);
    }

    std::uint64_t stand() const { return stand_; }

    // A copy holds lines of its own; a list given other lines counts as changed.
    Zeilenliste() = default;
    Zeilenliste(const Zeilenliste& andere) { kopieren(andere); }
    Zeilenliste& operator=(const Zeilenliste& andere)
    {
        if (this != &andere) {
            zeilen_.clear();
            kopieren(andere);
        }
        ++stand_;
        return *this;
    }

private:
    void kopieren(const Zeilenliste& andere)
    {
        zeilen_.reserve(andere.size());
        for (const Zeile& z : andere)
            push_back(z);
    }

    Zeiger zeilen_;
    std::uint64_t stand_ = 0;
};

} // namespace Applikation
