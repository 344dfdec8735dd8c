#pragma once

// A new table process has nothing to do between its start and its table's option message, which builds the table's
// view. Meanwhile it makes ahead, in turn, the Hold'em and Omaha view, which most tables take, its seats and the
// player's own seat (engine/Warming.h), until a table's view exists; the view then takes what was made of them. An
// Open-face table still finds what the two views share ready.

namespace desktop::TableWarmUp {

// Once the table process's scene is asked for.
void Start();
// After each message from the lobby.
void AfterMessage();
// No view will come.
void Stop();

} // namespace desktop::TableWarmUp
