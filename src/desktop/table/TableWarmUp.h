#pragma once

// A new table process has nothing to do between its start and its table's option message, which builds the table's
// view. Meanwhile it warms, in turn, a seat, the player's own seat and the Hold'em and Omaha view, which most tables
// take (engine/Warming.h), until a table's view exists: the seats first, since a copy helps only once it is whole. An
// Open-face table still finds what the two views share ready.

namespace desktop::TableWarmUp {

// Once the table process's scene is asked for.
void Start();
// After each message from the lobby.
void AfterMessage();
// No view will come.
void Stop();

} // namespace desktop::TableWarmUp
