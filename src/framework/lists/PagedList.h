#pragma once

// The entries of a list that the server gives page by page on request, appended in the order they came. One page is
// asked at a time, and a reply counts only if it answers the latest ask: once the list has been reloaded (another
// tab, sort or search word), a late page of the list before is dropped.
//
//     PagedList<Entry> _entries{30, PageEnd::ShortPage, [this](PageAsk ask) { StartRoutine(DoLoadPage(ask)); }};
//
//     _entries.Reload();              // page 1: on opening, and whenever the list becomes another list
//     _entries.ReloadInPlace();       // page 1 too, with the entries kept on screen until it comes
//     _entries.OnShown(index);        // from the row filler: the last entry in view asks for the next page
//     _entries.Next();                // or from the view's bottom edge (after AskAtBottomEdge)
//
//     Routine DoLoadPage(PageAsk ask) {
//         const WebAnswer answer = co_await WebApi::Call(..., {{"page_rows", 30}, {"page", ask.page}});
//         if (!answer.Succeeded())
//             co_return _entries.Fail(ask);             // the same page is asked again next time
//         if (_entries.Append(ask, ReadEntries(answer)))  // false: a late reply, or the list was reloaded since
//             _list.SetCount(_entries.Count());
//     }
//
// The page only advances when a reply has been appended. Each list says how it knows its end (`PageEnd`): a page
// shorter than the page size, a page with no entries, or the last page of the total that a reply gave. With the first
// two, a list also ends once its count has reached a total that a reply gave. Entries may be sorted in place between
// pages.
//
// A removal (the entry was also taken off the server's list) moves the server's later pages up by one entry. A list
// made with `AfterRemoval::EndsPaging` stops paging until it is reloaded; one made with `AfterRemoval::GoesOn` asks
// next for the page that holds the first entry it does not have yet and keeps only what follows the entries it has.
// A page asked before the removal and not yet come may have been read on either side of it, so its reply is dropped;
// a list that goes on asks again at once.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

// One request for a page: send `page`, and hand the ask back with its reply.
struct PageAsk {
    int page = 1;
    uint64_t generation = 0;
    int skip = 0; // leading entries of the reply that the list already holds
};

enum class AfterRemoval { EndsPaging, GoesOn };

// What an in-place reload that fails leaves for the next ask.
enum class FailedReload {
    AsksAgain,   // page 1 again, whose reply still replaces the entries
    KeepsPaging, // the page after the entries held, as if the reload had never been asked
};

// How a list learns that it has no more pages.
enum class PageEnd {
    ShortPage, // a page with fewer entries than the page size
    EmptyPage, // a page with no entries: every page before may be short. Asked for at the bottom edge.
    LastPage,  // the page numbered by the total over the page size, rounded up; the replies carry the total
};

template <class Entry>
class PagedList {
public:
    using Requester = std::function<void(PageAsk)>;

    PagedList(int pageSize, PageEnd end, Requester request, AfterRemoval afterRemoval = AfterRemoval::EndsPaging)
        : _pageSize(std::max(1, pageSize)), _end(end), _request(std::move(request)), _afterRemoval(afterRemoval) {}

    // Empties the list and asks for page 1, which replaces whatever was being asked.
    void Reload() {
        _entries.clear();
        Restart();
    }

    // Asks for page 1 as Reload does, but keeps the entries until it comes: its reply replaces them, and a failure
    // leaves them as they were. What the next ask is after a failure is `failed`.
    void ReloadInPlace(FailedReload failed = FailedReload::AsksAgain) {
        const Paging before{_page, _isEnded, _isShifted};
        Restart();
        _isReplacing = !_entries.empty();
        if (failed == FailedReload::KeepsPaging)
            _beforeReload = before;
    }

    // Asks for the next page, unless one is being asked or the list has ended.
    void Next() {
        if (!_isLoading && !_isEnded)
            Ask();
    }

    // Entry `index` is in view: with `ahead` entries or fewer after it, the next page is asked. Not for a list that
    // ends on an empty page: that one asks at the view's bottom edge only (`Next`), so that a list that fits on the
    // screen is not asked again at once. Nor for a list that its screen pages at the bottom edge.
    void OnShown(int index, int ahead = 0) {
        if (_end != PageEnd::EmptyPage && !_atBottomEdge && index + 1 + ahead >= Count())
            Next();
    }

    // The next page is asked only when the view reaches its bottom edge (`Next`), not as the last entry comes into
    // view.
    void AskAtBottomEdge() { _atBottomEdge = true; }

    // Appends the page that `ask` asked for. False, with nothing changed, when it is not the page awaited.
    bool Append(const PageAsk& ask, std::vector<Entry> page, std::optional<int64_t> total = {}) {
        if (!IsAwaited(ask))
            return false;
        _isLoading = false;
        _beforeReload.reset();
        if (std::exchange(_isReplacing, false))
            _entries.clear();
        _page = ask.page;
        const auto received = static_cast<int64_t>(page.size());
        const auto fresh = std::min<std::ptrdiff_t>(ask.skip, static_cast<std::ptrdiff_t>(page.size()));
        std::move(page.begin() + fresh, page.end(), std::back_inserter(_entries));
        switch (_end) {
        case PageEnd::ShortPage: _isEnded = received < _pageSize || (total && Count() >= *total); break;
        case PageEnd::EmptyPage: _isEnded = received == 0 || (total && Count() >= *total); break;
        case PageEnd::LastPage: _isEnded = !total || ask.page >= (*total + _pageSize - 1) / _pageSize; break;
        }
        return true;
    }

    // The total of a list that ends on its last page, when it comes apart from the pages (a count asked on its own):
    // the end is judged again from the pages appended so far. A list that has no total yet has ended.
    void SetTotal(int64_t total) {
        if (_end == PageEnd::LastPage && _page > 0 && !_isLoading)
            _isEnded = _page >= (total + _pageSize - 1) / _pageSize;
    }

    // The page could not be had. The list stays as it was, and the next ask is for the same page.
    void Fail(const PageAsk& ask) {
        if (!IsAwaited(ask))
            return;
        _isLoading = false;
        RestoreBeforeReload();
    }

    // Removes the first entry that `match` accepts; false when there is none. What paging does next is the list's
    // `AfterRemoval`.
    template <class Match>
    bool RemoveFirst(Match match) {
        const auto found = std::ranges::find_if(_entries, match);
        if (found == _entries.end())
            return false;
        _entries.erase(found);
        const bool wasLoading = std::exchange(_isLoading, false);
        if (wasLoading) {
            ++_generation;
            RestoreBeforeReload(); // its reply is dropped, as a failure would be
        }
        if (_afterRemoval == AfterRemoval::EndsPaging) {
            _isEnded = true;
        } else {
            _isShifted = true;
            if (wasLoading)
                Ask();
        }
        return true;
    }

    template <class Less>
    void Sort(Less less) {
        std::ranges::sort(_entries, less);
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    int Count() const { return static_cast<int>(_entries.size()); }
    const Entry* Find(int index) const { return index >= 0 && index < Count() ? &_entries[index] : nullptr; }
    // The last page appended, 0 before the first.
    int Page() const { return _page; }
    bool IsLoading() const { return _isLoading; }
    bool IsEnded() const { return _isEnded; }

private:
    void RestoreBeforeReload() {
        if (const std::optional<Paging> before = std::exchange(_beforeReload, std::nullopt)) {
            std::tie(_page, _isEnded, _isShifted) = std::tuple(before->page, before->isEnded, before->isShifted);
            _isReplacing = false;
        }
    }

    void Restart() {
        _beforeReload.reset();
        ++_generation;
        _page = 0;
        _isShifted = false;
        _isEnded = false;
        _isReplacing = false;
        Ask();
    }

    bool IsAwaited(const PageAsk& ask) const {
        return _isLoading && ask.generation == _generation && ask.page == _asked;
    }

    void Ask() {
        _isLoading = true;
        PageAsk ask{_page + 1, _generation, 0};
        if (_isShifted) {
            // Every page so far was whole, so the server's next entry is at the index of the count held.
            ask.page = Count() / _pageSize + 1;
            ask.skip = Count() % _pageSize;
        }
        _asked = ask.page;
        _request(ask);
    }

    int _pageSize;
    PageEnd _end;
    Requester _request;
    std::vector<Entry> _entries;
    AfterRemoval _afterRemoval;
    int _page = 0;
    int _asked = 0;
    bool _isShifted = false; // an entry was removed since the list was loaded
    uint64_t _generation = 0;
    bool _isLoading = false;
    bool _isEnded = false;
    bool _isReplacing = false; // the entries are those of the list before, until page 1 comes
    struct Paging {
        int page;
        bool isEnded;
        bool isShifted;
    };
    std::optional<Paging> _beforeReload; // restored when the in-place reload under way fails
    bool _atBottomEdge = false;
};
