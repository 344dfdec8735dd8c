#pragma once

// What a payer settles: the rows of rakeback owed in a period, the rows ticked, and the amounts changed by hand.
// Amounts are hundredths of a club chip; a row's amount is 32 bits as on the wire, every sum is 64 bits.

#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

struct RakebackRow {
    int64_t userNumber = 0;
    QString nickname;
    QString level;        // the role letter
    int32_t rakeback = 0; // what the server says is owed
    bool isLeave = false; // the member has left the club and cannot be paid
};

namespace RakebackAmounts {

// A typed amount of chips in hundredths, cut toward zero past two places: "12.345" is 1234. An empty text is 0.
// None for anything that is no decimal number or leaves 32 bits.
std::optional<int32_t> Typed(const QString& text);

} // namespace RakebackAmounts

class RakebackSettlement {
public:
    // A new period or tab: nothing ticked or changed.
    void Clear();

    // A row out of `rows`, or one who left, is never ticked.
    void Tick(const std::vector<RakebackRow>& rows, int position, bool ticked);
    void TickAll(const std::vector<RakebackRow>& rows, bool ticked);
    bool IsTicked(int position) const { return _ticked.contains(position); }
    int TickedCount() const { return static_cast<int>(_ticked.size()); }
    // Whether every row that can be paid is ticked (and there is one).
    bool AreAllTicked(const std::vector<RakebackRow>& rows) const;

    void SetAmount(int position, int32_t hundredths) { _amounts[position] = hundredths; }
    int32_t Amount(const std::vector<RakebackRow>& rows, int position) const;
    int64_t Sum(const std::vector<RakebackRow>& rows) const;
    // "user,amount" for each ticked row in list order, joined by "|".
    QString SelectionText(const std::vector<RakebackRow>& rows) const;

private:
    std::set<int> _ticked;
    std::map<int, int32_t> _amounts;
};
