/*
 * Checks the paging rules of PagedList without a server or a widget. The list requests a page by
 * passing a PageAsk to a callback, and the test plays the server by handing that ask back to
 * Append with rows, or to Fail. An ask identifies its own reply, so a test can keep an old one and
 * deliver it late. Next and OnShown move the paging on, the two reloads start it again, and the
 * results are read from the entries, the recorded page numbers and the ended and loading states.
 */
#include "framework/lists/PagedList.h"

#include <gtest/gtest.h>

namespace {

// Records the asks and answers none, so a page stays loading until the test replies. The callback
// captures this, so the object must stay where it was built. asks is declared before list, so it
// exists before the list can call back and is destroyed after it.
struct RecordedList {
    explicit RecordedList(int pageSize = 3, AfterRemoval afterRemoval = AfterRemoval::EndsPaging,
                          PageEnd end = PageEnd::ShortPage)
        : list(
              pageSize, end, [this](PageAsk ask) { asks.push_back(ask); }, afterRemoval) {}

    std::vector<int> Pages() const {
        std::vector<int> pages;
        for (const PageAsk& ask : asks)
            pages.push_back(ask.page);
        return pages;
    }
    // Needs at least one ask, so call Reload first. It returns the latest ask even when that one
    // has already been answered.
    PageAsk Last() const { return asks.back(); }

    std::vector<PageAsk> asks;
    PagedList<int> list;
};

TEST(PagedList, AppendsPagesInOrderAndEndsOnAShortPage) {
    RecordedList paged;
    paged.list.Reload();
    // Page 1 is still loading, so this must not ask for anything.
    paged.list.Next();
    EXPECT_EQ(paged.Pages(), std::vector<int>{1}) << "one page at a time";

    ASSERT_TRUE(paged.list.Append(paged.Last(), {1, 2, 3}));
    paged.list.OnShown(1);
    EXPECT_EQ(paged.asks.size(), 1u) << "entry 1 of 3 is not the last";
    // The second argument is a margin: entry 1 plus 1 reaches index 2, the last one held, so page
    // 2 is asked.
    paged.list.OnShown(1, 1);
    // Two rows in a page of three end the list.
    ASSERT_TRUE(paged.list.Append(paged.Last(), {4, 5}));
    EXPECT_EQ(paged.list.Entries(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(paged.list.Page(), 2);
    EXPECT_TRUE(paged.list.IsEnded());
    // The last entry is shown, but an ended list asks no more.
    paged.list.OnShown(4);
    EXPECT_EQ(paged.Pages(), (std::vector<int>{1, 2}));
}

// Each list ends by its own rule. The pages are of 40 rows: 45 members come as 40 and 5, and a list that ends on an
// empty page asks a third.
TEST(PagedList, EachListEndsByItsOwnRule) {
    struct Case {
        const char* name;
        PageEnd end;
        std::vector<int> pageSizes; // the replies, in order
        std::optional<int64_t> total;
        std::vector<int> pagesAsked; // once the list has been scrolled to its bottom again and again
    };
    // Under LastPage the page number decides and not the rows received: 85 rows in pages of 40
    // need 3 pages, so three replies of 10 rows still end at page 3. Under ShortPage a known total
    // can end the list too: the second full page brings it to 80 of 80, and no third page is
    // asked.
    const Case cases[] = {
        {"a short page", PageEnd::ShortPage, {40, 5}, {}, {1, 2}},
        {"a short page, at the total", PageEnd::ShortPage, {40, 40}, 80, {1, 2}},
        {"an empty page", PageEnd::EmptyPage, {40, 5, 0}, {}, {1, 2, 3}},
        {"an empty page, a short one before", PageEnd::EmptyPage, {3, 40, 0}, {}, {1, 2, 3}},
        {"an empty first page", PageEnd::EmptyPage, {0}, {}, {1}},
        {"the last page of 85", PageEnd::LastPage, {40, 40, 5}, 85, {1, 2, 3}},
        {"the last page, short pages before", PageEnd::LastPage, {10, 10, 10}, 85, {1, 2, 3}},
        {"a total of 0", PageEnd::LastPage, {0}, 0, {1}},
        {"a total of exactly two pages", PageEnd::LastPage, {40, 40}, 80, {1, 2}},
    };
    for (const Case& one : cases) {
        RecordedList paged(40, AfterRemoval::EndsPaging, one.end);
        paged.list.Reload();
        for (const int size : one.pageSizes) {
            ASSERT_FALSE(paged.list.IsEnded()) << one.name;
            // The rows are all zeros, as only their number matters here.
            ASSERT_TRUE(paged.list.Append(paged.Last(), std::vector<int>(size), one.total)) << one.name;
            // Also called after the last reply, where it must ask nothing; otherwise the recorded
            // pages would be one too many.
            paged.list.Next();
        }
        EXPECT_TRUE(paged.list.IsEnded()) << one.name;
        EXPECT_EQ(paged.Pages(), one.pagesAsked) << one.name;
    }
}

// A list asked again in place shows what it had until the new first page comes, and keeps it when that page fails.
TEST(PagedList, AReloadInPlaceKeepsTheEntriesUntilItsFirstPage) {
    RecordedList paged;
    paged.list.Reload();
    ASSERT_TRUE(paged.list.Append(paged.Last(), {1, 2, 3}));
    paged.list.Next();
    // The ask for page 2, left unanswered so that its reply arrives after the reload.
    const PageAsk before = paged.Last();
    paged.list.ReloadInPlace();
    EXPECT_EQ(paged.Last().page, 1);
    EXPECT_FALSE(paged.list.Append(before, {9})) << "a page of the list before";
    EXPECT_EQ(paged.list.Entries(), (std::vector<int>{1, 2, 3}));

    // The failure keeps the old entries on show, but the list still owes its first page: reaching
    // the last entry asks page 1 and not page 2.
    paged.list.Fail(paged.Last());
    EXPECT_EQ(paged.list.Entries(), (std::vector<int>{1, 2, 3}));
    paged.list.OnShown(2);
    EXPECT_EQ(paged.Last().page, 1) << "the first page is asked again";
    ASSERT_TRUE(paged.list.Append(paged.Last(), {7, 8, 9}));
    EXPECT_EQ(paged.list.Entries(), (std::vector<int>{7, 8, 9}));
    paged.list.Next();
    ASSERT_TRUE(paged.list.Append(paged.Last(), {10}));
    EXPECT_EQ(paged.list.Entries(), (std::vector<int>{7, 8, 9, 10})) << "only the first page replaces";
}

TEST(PagedList, AFailedReloadInPlaceCanLeaveThePagingWhereItWas) {
    RecordedList paged;
    paged.list.Reload();
    ASSERT_TRUE(paged.list.Append(paged.Last(), {1, 2, 3}));
    paged.list.Next();
    ASSERT_TRUE(paged.list.Append(paged.Last(), {4, 5, 6}));
    // With KeepsPaging a failed reload puts the paging back. Pages 1 and 2 are held, so Next goes
    // on with page 3.
    paged.list.ReloadInPlace(FailedReload::KeepsPaging);
    paged.list.Fail(paged.Last());
    paged.list.Next();
    EXPECT_EQ(paged.Pages(), (std::vector<int>{1, 2, 1, 3})) << "the page after those held";
    ASSERT_TRUE(paged.list.Append(paged.Last(), {7}));
    EXPECT_EQ(paged.list.Entries(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << "appended, not replacing";
    EXPECT_TRUE(paged.list.IsEnded());

    // The single row above ended the list. This reload is the fifth ask, and after its failure
    // Next adds no sixth.
    paged.list.ReloadInPlace(FailedReload::KeepsPaging);
    paged.list.Fail(paged.Last());
    paged.list.Next();
    EXPECT_EQ(paged.Pages().size(), 5U) << "an ended list stays ended";

    // A successful reload does restart the paging: the full first page lifts the ended state, and
    // the next ask is page 2.
    paged.list.ReloadInPlace(FailedReload::KeepsPaging);
    ASSERT_TRUE(paged.list.Append(paged.Last(), {8, 9, 10}));
    EXPECT_EQ(paged.list.Entries(), (std::vector<int>{8, 9, 10})) << "a reload that comes still replaces";
    paged.list.Next();
    EXPECT_EQ(paged.Last().page, 2);
}

TEST(PagedList, EndsWhenTheCountReachesTheTotal) {
    RecordedList paged;
    paged.list.Reload();
    // Both pages are full, so only the total of 6 can end this list.
    ASSERT_TRUE(paged.list.Append(paged.Last(), {1, 2, 3}, 6));
    paged.list.Next();
    ASSERT_TRUE(paged.list.Append(paged.Last(), {4, 5, 6}, 6));
    paged.list.Next();
    EXPECT_EQ(paged.Pages(), (std::vector<int>{1, 2}));
}

// A list that ends on the last page of a total asked on its own pages on when that total comes after its first page,
// and stays ended when the total says there is no more.
TEST(PagedList, ATotalThatComesAfterTheFirstPageDecidesTheEnd) {
    struct Case {
        const char* name;
        int64_t total;
        std::vector<int> pagesAsked;
    };
    const Case cases[] = {{"85 rows", 85, {1, 2}}, {"40 rows", 40, {1}}, {"no rows", 0, {1}}};
    for (const Case& one : cases) {
        RecordedList paged(40, AfterRemoval::EndsPaging, PageEnd::LastPage);
        paged.list.Reload();
        // Comes while page 1 is still loading, so it must not end the list, not even with a total
        // of 0.
        paged.list.SetTotal(one.total);
        EXPECT_FALSE(paged.list.IsEnded()) << one.name << ": the first page is still to come";
        // Gives 40, 40 and 0 rows for the three cases. No total is passed with them, and without
        // one a LastPage list ends at the page it has.
        ASSERT_TRUE(paged.list.Append(paged.Last(), std::vector<int>(std::min<int64_t>(one.total, 40)))) << one.name;
        EXPECT_TRUE(paged.list.IsEnded()) << one.name << ": no total with the page";
        // The same total now decides: 85 is more than the 40 held, so the list opens again and
        // Next asks page 2; with 40 or 0 it stays ended.
        paged.list.SetTotal(one.total);
        paged.list.Next();
        EXPECT_EQ(paged.Pages(), one.pagesAsked) << one.name;
    }
}

TEST(PagedList, AFailedPageIsAskedAgainAndNothingIsLost) {
    RecordedList paged;
    paged.list.Reload();
    ASSERT_TRUE(paged.list.Append(paged.Last(), {1, 2, 3}));
    paged.list.Next();
    paged.list.Fail(paged.Last());
    EXPECT_FALSE(paged.list.IsLoading());
    // Page counts the pages received, so the next ask is for page 2 again.
    EXPECT_EQ(paged.list.Page(), 1) << "a failure does not advance the page";
    paged.list.OnShown(2);
    EXPECT_EQ(paged.Pages(), (std::vector<int>{1, 2, 2}));
    ASSERT_TRUE(paged.list.Append(paged.Last(), {4}));
    EXPECT_EQ(paged.list.Entries(), (std::vector<int>{1, 2, 3, 4}));
}

TEST(PagedList, AReloadDropsTheRepliesOfTheListBefore) {
    RecordedList paged;
    // Both reloads ask for page 1, so the page number alone cannot tell their replies apart.
    paged.list.Reload();
    const PageAsk firstOfOld = paged.Last();
    paged.list.Reload();
    const PageAsk firstOfNew = paged.Last();
    EXPECT_FALSE(paged.list.Append(firstOfOld, {9, 9, 9})) << "a late first page of the list replaced";
    EXPECT_TRUE(paged.list.IsLoading());
    paged.list.Fail(firstOfOld);
    EXPECT_TRUE(paged.list.IsLoading()) << "a late failure must not end the wait for the new list";
    ASSERT_TRUE(paged.list.Append(firstOfNew, {1, 2, 3}));

    paged.list.Next();
    const PageAsk secondOfNew = paged.Last();
    paged.list.Reload();
    EXPECT_TRUE(paged.list.IsLoading()) << "the first page is being asked, whatever was running";
    EXPECT_FALSE(paged.list.Append(secondOfNew, {4, 5, 6})) << "a next page of a reloaded list";
    ASSERT_TRUE(paged.list.Append(paged.Last(), {7}));
    EXPECT_EQ(paged.list.Entries(), std::vector<int>{7});
    // Last is the ask answered just above; its second reply must change nothing.
    EXPECT_FALSE(paged.list.Append(paged.Last(), {8})) << "a reply counts once";
}

TEST(PagedList, AReloadAfterAnEndedListPagesAgain) {
    RecordedList paged;
    paged.list.Reload();
    // An empty first page is a short page too, so it ends the list.
    ASSERT_TRUE(paged.list.Append(paged.Last(), {}));
    EXPECT_TRUE(paged.list.IsEnded());
    paged.list.Reload();
    ASSERT_TRUE(paged.list.Append(paged.Last(), {1, 2, 3}));
    paged.list.Next();
    EXPECT_EQ(paged.Pages(), (std::vector<int>{1, 1, 2}));
}

TEST(PagedList, RemovesAndSortsInPlace) {
    RecordedList paged;
    paged.list.Reload();
    ASSERT_TRUE(paged.list.Append(paged.Last(), {3, 1, 2}));
    // With no match nothing is removed, and the paging is not ended either.
    EXPECT_FALSE(paged.list.RemoveFirst([](int entry) { return entry == 7; }));
    EXPECT_FALSE(paged.list.IsEnded());
    EXPECT_TRUE(paged.list.RemoveFirst([](int entry) { return entry == 1; }));
    EXPECT_TRUE(paged.list.IsEnded()) << "the next page would skip an entry";
    paged.list.Sort(std::less<>());
    EXPECT_EQ(paged.list.Entries(), (std::vector<int>{2, 3}));
    // Find takes an index and gives a pointer into the entries, or nullptr past the end.
    EXPECT_EQ(paged.list.Find(1), &paged.list.Entries()[1]);
    EXPECT_EQ(paged.list.Find(2), nullptr);
}

// The server's list below holds 1..10 in pages of 3, and loses what the list removes.
TEST(PagedList, AListThatGoesOnAfterARemovalMissesNoEntry) {
    std::vector<int> server{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    RecordedList paged(3, AfterRemoval::GoesOn);
    // Answers the latest ask from the server's rows as they are now. The bounds are clamped to the
    // size, so a page past the end comes out empty. The whole page is handed over, and the list
    // itself has to drop the rows it already holds.
    const auto answer = [&] {
        const PageAsk ask = paged.Last();
        const auto from = std::min<size_t>(server.size(), (ask.page - 1) * 3);
        const auto to = std::min<size_t>(server.size(), from + 3);
        return paged.list.Append(ask, std::vector<int>(server.begin() + from, server.begin() + to));
    };
    // Removes the entry on both sides, so the server's later rows move up by one place.
    const auto remove = [&](int entry) {
        std::erase(server, entry);
        return paged.list.RemoveFirst([&](int held) { return held == entry; });
    };
    paged.list.Reload();
    ASSERT_TRUE(answer());
    paged.list.Next();
    ASSERT_TRUE(answer());
    ASSERT_TRUE(remove(2));
    EXPECT_FALSE(paged.list.IsEnded());
    paged.list.Next();
    // Five entries are held, which is one full page and 2 rows. The server's page 2 is now 5, 6,
    // 7; the list skips the first two and adds 7.
    EXPECT_EQ(paged.Last().page, 2) << "entry 7 has moved up into page 2";
    ASSERT_TRUE(answer());
    EXPECT_EQ(paged.list.Entries(), (std::vector<int>{1, 3, 4, 5, 6, 7}));
    // After these four removals 6 and 7 are held and the server has 6 to 10. Page 1 is asked once
    // more and adds only 8; page 2 then brings 9 and 10 and, being short, ends the list.
    ASSERT_TRUE(remove(1));
    ASSERT_TRUE(remove(3));
    ASSERT_TRUE(remove(4));
    ASSERT_TRUE(remove(5));
    paged.list.Next();
    ASSERT_TRUE(answer());
    paged.list.Next();
    ASSERT_TRUE(answer());
    EXPECT_EQ(paged.list.Entries(), (std::vector<int>{6, 7, 8, 9, 10}));
    EXPECT_TRUE(paged.list.IsEnded());
    paged.list.Reload();
    // A plain reload starts with nothing held, so nothing of its first page may be skipped.
    EXPECT_EQ(paged.Last().skip, 0);
    EXPECT_EQ(paged.Last().page, 1);
}

// A removal while the next page is on its way: the server may have read that page before the removal or after it.
// Either way every entry comes once; a list that ends paging on a removal takes no late page either.
TEST(PagedList, ARemovalWhileAPageIsOnItsWayLosesAndRepeatsNothing) {
    for (const bool readAfterRemoval : {false, true}) {
        SCOPED_TRACE(readAfterRemoval ? "read after the removal" : "read before the removal");
        std::vector<int> server{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        RecordedList paged(3, AfterRemoval::GoesOn);
        const auto read = [&](const PageAsk& ask) {
            const auto from = std::min<size_t>(server.size(), (ask.page - 1) * 3);
            const auto to = std::min<size_t>(server.size(), from + 3);
            return std::vector<int>(server.begin() + from, server.begin() + to);
        };
        paged.list.Reload();
        ASSERT_TRUE(paged.list.Append(paged.Last(), read(paged.Last())));
        paged.list.Next();
        const PageAsk second = paged.Last();
        // Read before the removal, page 2 is 4, 5, 6; read after it, 5, 6, 7. The list holds 1 and
        // 3 by then, so taking the second reply as it stands would lose 4.
        std::vector<int> reply = read(second);
        std::erase(server, 2);
        if (readAfterRemoval)
            reply = read(second);
        ASSERT_TRUE(paged.list.RemoveFirst([](int held) { return held == 2; }));
        // The list cannot know which of the two replies it got, so it refuses both and asks again.
        EXPECT_FALSE(paged.list.Append(second, reply)) << "a page asked before the removal";
        // Four replies are enough: page 1 again for the missing 4, then pages 2 and 3, then an
        // empty one. The limit of 5 stops a list that never ends from hanging the test.
        for (int asks = 0; asks < 5 && !paged.list.IsEnded(); ++asks) {
            // The list may already have an ask running after the removal, so Next is called only
            // when it has none.
            if (!paged.list.IsLoading())
                paged.list.Next();
            ASSERT_TRUE(paged.list.Append(paged.Last(), read(paged.Last())));
        }
        EXPECT_EQ(paged.list.Entries(), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10}));
    }

    // The default rule: the removal ends the paging at once, also dropping the page on its way and
    // the loading state.
    RecordedList ending(3);
    ending.list.Reload();
    ASSERT_TRUE(ending.list.Append(ending.Last(), {1, 2, 3}));
    ending.list.Next();
    ASSERT_TRUE(ending.list.RemoveFirst([](int held) { return held == 2; }));
    EXPECT_FALSE(ending.list.Append(ending.Last(), {5, 6, 7}));
    EXPECT_TRUE(ending.list.IsEnded());
    EXPECT_FALSE(ending.list.IsLoading());
}

} // namespace
