#pragma once
// The lines of a store that every part of the program may read, but that change only through
// the members below, so that an index kept beside the lines can tell whether it still fits them:
// every change other than appending at the end advances stand(); lines appended since the index
// was made are seen from the size. The members that read are those of a vector, so that code
// reading the store reads as it would with one. Each line is held by its own pointer: removing
// lines moves only pointers, however many lines follow, and those in whole blocks (the pointers
// are plain ones that the list owns, so a block moves as one copy of memory).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace Applikation {

template <typename Zeile>
class Zeilenliste {
    using Zeiger = std::vector<Zeile*>;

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
        pointer operator->() const { return *i_; }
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
    void push_back(Zeile z)
    {
        auto neu = std::make_unique<Zeile>(std::move(z));
        zeilen_.push_back(neu.get());
        neu.release();
    }
    void reserve(std::size_t n) { zeilen_.reserve(n); }

    // Changes that move or remove lines: an index must be made anew.
    void clear()
    {
        freigeben();
        ++stand_;
    }
    // Removes the lines at the places orte (0-based, ascending); the others keep their order and
    // close up.
    void entfernen(const std::vector<int>& orte)
    {
        if (orte.empty())
            return;
        ++stand_;
        for (const int ort : orte)
            delete zeilen_[static_cast<std::size_t>(ort)];
        // The lines between two removed places move down as one block.
        auto ziel = zeilen_.begin() + orte.front();
        for (std::size_t k = 0; k < orte.size(); ++k) {
            const auto von = zeilen_.begin() + orte[k] + 1;
            const auto bis = k + 1 < orte.size() ? zeilen_.begin() + orte[k + 1] : zeilen_.end();
            ziel = std::copy(von, bis, ziel);
        }
        zeilen_.erase(ziel, zeilen_.end());
    }

    std::uint64_t stand() const { return stand_; }

    // A copy holds lines of its own; a list given other lines counts as changed.
    Zeilenliste() = default;
    Zeilenliste(const Zeilenliste& andere)
    {
        try {
            kopieren(andere);
        } catch (...) {
            freigeben();
            throw;
        }
    }
    Zeilenliste& operator=(const Zeilenliste& andere)
    {
        if (this != &andere) {
            freigeben();
            kopieren(andere);
        }
        ++stand_;
        return *this;
    }
    ~Zeilenliste() { freigeben(); }

private:
    void freigeben()
    {
        for (Zeile* z : zeilen_)
            delete z;
        zeilen_.clear();
    }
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
