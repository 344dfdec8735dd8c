#pragma once

// The pages of the game lists, in their order.
enum class E_GAME_TYPE { Unknown = -1, NLH, PLO, OFC, SNG, MTT, MAX };
