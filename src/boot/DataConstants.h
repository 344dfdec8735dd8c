/*
 * Holds compile-time values that DataManager inherits, so screens read limits, table timings,
 * sprite and scene names and colours through that one class. Nothing here has state or needs
 * initialising: static constexpr members are implicitly inline, so including the header is enough
 * and no source file defines them. Values that happen to be equal are separate literals unless one
 * names another, as the tag colour table does, so changing one leaves its twins as they were.
 */
#pragma once

#include <array>
#include <cstdint>

// The client's fixed limits, timings, names and colours, read as DataManager::NAME.
struct DataConstants {
    static constexpr int MAX_CHANNEL_MUSIC = 1;
    static constexpr int MAX_CHANNEL_EFFECT = 5;
    // Has to keep pace with MAX_TABLECOUNT_PC, which is a separate literal with the same value 8.
    static constexpr int MAX_CHANNEL_LOOP = 8; // one for each table of the desktop edition
    static constexpr int MAX_IGNOREPAUSE_EFFECT = 1;

    // Floats, so that a ratio of the two keeps its fraction: 720 / 1280 gives 0.5625, where
    // integers would give 0.
    static constexpr float DefaultResolutionWidth = 720;
    static constexpr float DefaultResolutionHeight = 1280;
    static constexpr int Cascade_Offset = 40;

    static constexpr float MAX_RESPONSE_WAIT_TIME = 20; // seconds
    static constexpr int MAX_CLUB_COUNT = 5;
    static constexpr int MAX_TABLECOUNT = 4;
    static constexpr int MAX_TABLECOUNT_PC = 8;
    // Both buy-in bounds count big blinds, not chips: with a big blind of 200 they stand for 4,000
    // and 20,000.
    static constexpr int MINIMUM_BUY_IN_BIG_BLIND = 20;
    static constexpr int MAXIMUM_BUY_IN_BIG_BLIND = 100;
    static constexpr int MAX_RUN_IT_MUTIPLE_TIME = 3;
    static constexpr int MAX_PAGE_REQ_ITEM_COUNT = 40;
    static constexpr int MAX_PAGE_SHOW_ITEM_COUNT = 20;
    static constexpr int MAX_PAGE_SHOW_CHECK_COUNT = 10;
    static constexpr int ACTION_BUTTON_COUNT = 3;
    // Also the number of bet presets in GameSettingManager, whose lists of key suffixes and
    // defaults hold exactly four entries. Raising this alone would make LoadBetting index past the
    // end of the default lists, so those lists must grow with it.
    static constexpr int BETTING_BUTTON_COUNT = 4;
    static constexpr uint16_t TIME_BANK = 15;

    // Table timings, in seconds.
    static constexpr float ACTION_TEXT_DISPLAY_TIME = 1.5f;
    static constexpr float EMOTICON_DISPLAY_TIME = 1.5f;
    static constexpr float HOLE_CARD_ANIMATION_TIME = 0.25f;
    static constexpr float HOLE_CARD_ANIMATION_DELAY = 0.02f;
    static constexpr float FLOP_CARD_ANIMATION_TIME = 0.5f;
    static constexpr float FLOP_CARD_ANIMATION_DELAY = 0.5f;
    static constexpr float COMMUNITY_CARD_ANIMATION_TIME = 0.6f;
    static constexpr float ALL_BETTING_CHIPS_MOVE_TO_POT_DELAY = 0.7f;
    static constexpr float OFC_CARD_ANIMATION_TIME = 0.15f;
    static constexpr float FOLD_ANIMATION_TIME = 0.3f;
    static constexpr float ANTE_CHIP_DISPLAY_TIME = 0.2f;
    static constexpr float BLIND_CHIP_ANIMATION_DELAY = 0.4f;
    static constexpr float CHIP_MOVE_TO_POT_ANIMATION_TIME = 0.8f;
    static constexpr float CHIP_MOVE_TO_PLAYER_ANIMATION_TIME = 0.8f;
    static constexpr float ACQUIRED_CHIPS_ANIMATION_TIME = 2.5f;
    // A win after several run-outs has its own, one second longer value below; a change here does
    // not carry over to it.
    static constexpr float WIN_DISPLAY_TIME = 2.5f;
    static constexpr float RUNITMULTI_WIN_DISPLAY_TIME = 3.5f;
    static constexpr float DEALER_BUTTON_MOVE_TIME = 0.8f;
    static constexpr float HAND_DISPLAY_TIME = 0.75f;
    static constexpr float WINNER_DISPLAY_TIME = 0.5f;
    static constexpr float ACQUIRED_CHIPS_DISPLAY_TIME = 1.0f;
    static constexpr float BUY_IN_TIME_LIMIT = 10.0f;
    static constexpr float BUY_IN_POPUP_DELAY = 6.0f;

    // These names are plain character pointers. Comparing two of them with == compares addresses,
    // so turn one side into a QString to compare the text.
    static constexpr auto ICON_SPRITE_NAME_GOLD = "coin_icon";
    static constexpr auto ICON_SPRITE_NAME_GOLD_CHIP = "popup_icon_coin";
    static constexpr auto ICON_SPRITE_NAME_VT_CHIP = "popup_icon_clubchip";
    // The in-game gold chip has a different sprite from ICON_SPRITE_NAME_GOLD_CHIP, while the two
    // VT chip names hold the same text. Pick the constant by where the icon is shown, not by its
    // present value.
    static constexpr auto ICON_SPRITE_InGAME_GOLD_CHIP = "popup_icon_tournamentchip";
    static constexpr auto ICON_SPRITE_InGAME_VT_CHIP = "popup_icon_clubchip";

    // DefaultResolution and the other numbers above are typed, but these are const char* through
    // auto, like the sprite names.
    static constexpr auto StringIntroScene = "Veltrane_Intro";
    static constexpr auto StringLobbyScene = "Veltrane_Lobby";
    static constexpr auto StringMultiClientLobbyScene = "PCLobby";

    // Colours, as 0xAARRGGBB.
    static constexpr uint32_t COMMON_BLUE_COLOR = 0xFF39A4FF;
    // The top byte is the opacity, and the colours in this struct all carry FF there. Written with
    // six digits, 0x00FFD8 would have opacity 0 and be invisible. In COMMON_BLUE_COLOR, 0xFF39A4FF
    // splits into opacity 255, red 57, green 164 and blue 255.
    static constexpr uint32_t COMMON_SKY_COLOR = 0xFF00FFD8;
    static constexpr uint32_t COMMON_GREEN_COLOR = 0xFF77FD3C;
    static constexpr uint32_t COMMON_YELLOW_COLOR = 0xFFFFFF78;
    static constexpr uint32_t COMMON_RED_COLOR = 0xFFFF6400;
    static constexpr uint32_t COMMON_DISABLE_COLOR = 0xFF252526;
    // Same value as COMMON_YELLOW_COLOR but not tied to it: recolouring the common yellow leaves
    // the names unchanged. The bet, check and call colours below likewise repeat the common green,
    // blue and sky.
    static constexpr uint32_t NAME_TEXT_COLOR = 0xFFFFFF78;
    static constexpr uint32_t ACTION_TEXT_COLOR = 0xFF0069D0;
    static constexpr uint32_t ACTION_BET_COLOR = 0xFF77FD3C;
    static constexpr uint32_t ACTION_RAISE_COLOR = 0xFFFBFD3C;
    static constexpr uint32_t ACTION_FOLD_COLOR = 0xFF747474;
    static constexpr uint32_t ACTION_CHECK_COLOR = 0xFF39A4FF;
    static constexpr uint32_t ACTION_CALL_COLOR = 0xFF00FFD8;
    static constexpr uint32_t ACTION_ALL_IN_COLOR = 0xFFFC9220;
    static constexpr uint32_t STATE_CHIP_COLOR = 0xFFFFCDDD;
    static constexpr uint32_t STATE_WAIT_FOR_BB_COLOR = 0xFF6BF46B;
    static constexpr uint32_t STATE_SITTING_OUT_COLOR = 0xFFFD76FF;
    static constexpr uint32_t STATE_DISCONNECT_COLOR = 0xFFFF5A5A;
    static constexpr uint32_t CLUB_COLOR = 0xFFFF0E0D;
    static constexpr uint32_t UNION_COLOR = 0xFF60320C;
    static constexpr uint32_t GAME_TYPE_NLH_COLOR = 0xFF77FD3C;
    static constexpr uint32_t GAME_TYPE_OFC_COLOR = 0xFFFFFF78;
    static constexpr uint32_t GAME_TYPE_PLO_COLOR = 0xFF3939FF;
    static constexpr uint32_t OFC_USE_CARD_COLOR = 0xFF000000;
    static constexpr uint32_t OFC_UNUSED_CARD_COLOR = 0xFFFFFF78;
    static constexpr uint32_t EQUITY_WIN_COLOR = 0xFF1FFF73;
    static constexpr uint32_t EQUITY_LOSS_COLOR = 0xFFB4B4B4;
    static constexpr uint32_t EQUITY_TIE_COLOR = 0xFFFFFFFF;
    // The hold'em, Omaha and OFC entries repeat the GAME_TYPE colours for NLH, PLO and OFC, so a
    // new game colour has to be entered in both groups to keep them matching.
    static constexpr uint32_t TABLELIST_GAMGTYPE_HOLDEM_COLOR = 0xFF77FD3C;
    static constexpr uint32_t TABLELIST_GAMGTYPE_OMAHA_COLOR = 0xFF3939FF;
    static constexpr uint32_t TABLELIST_GAMGTYPE_AOF_COLOR = 0xFF00FFFF;
    static constexpr uint32_t TABLELIST_GAMGTYPE_OFC_COLOR = 0xFFFFFF78;
    static constexpr uint32_t TABLELIST_GAMGTYPE_CLUBGAME_COLOR = 0xFFFFFFFF;
    static constexpr uint32_t TOURNAMENT_LIST_BUTTON_REGISTER = 0xFF0062FF;
    static constexpr uint32_t TOURNAMENT_LIST_BUTTON_OBSERVE = 0xFF01C589;
    static constexpr uint32_t TOURNAMENT_LIST_BUTTON_LATEREG = 0xFFF5E249;
    static constexpr uint32_t TOURNAMENT_LIST_BUTTON_CANCEL = 0xFFE54A4A;
    // The table after these nine constants refers to them by name, so they must be declared before
    // it. Its order is the colour number: TAG_COLORS[0] is TAG_DEFAULT and TAG_COLORS[4] is
    // TAG_BLUE. Inserting a colour in the middle would recolour existing tags; a new one belongs
    // at the end, with the array size raised. Indexing with [] does no range check, so callers
    // must keep the number within 0 to 8.
    static constexpr uint32_t TAG_DEFAULT = 0xFF898989;
    static constexpr uint32_t TAG_RED = 0xFFE22727;
    static constexpr uint32_t TAG_YELLOW = 0xFFD4C027;
    static constexpr uint32_t TAG_GREEN = 0xFF00C84F;
    static constexpr uint32_t TAG_BLUE = 0xFF019DE2;
    static constexpr uint32_t TAG_PUPPLE = 0xFF8634B9;
    static constexpr uint32_t TAG_PINK = 0xFFFF39B6;
    static constexpr uint32_t TAG_ORANGE = 0xFFFF6C00;
    static constexpr uint32_t TAG_INDIGO = 0xFF005DFF;
    // The player tags' colours by colour number, 0 to 8.
    static constexpr std::array<uint32_t, 9> TAG_COLORS{TAG_DEFAULT, TAG_RED,  TAG_YELLOW, TAG_GREEN, TAG_BLUE,
                                                        TAG_PUPPLE,  TAG_PINK, TAG_ORANGE, TAG_INDIGO};
    static constexpr uint32_t HANDHISTORY_MYDATA = 0xFFF6E622;
    static constexpr uint32_t HANDHISTORY_OTHERDATA = 0xFFFFFFFF;
    static constexpr uint32_t HANDHISTORY_PLUSMONEY = 0xFF00FF9C;
    static constexpr uint32_t HANDHISTORY_MINUSMONEY = 0xFFFF1A65;
    // Three greys, from white for live down through 180 to 103 per channel for making.
    static constexpr uint32_t MULTITABLE_LIVE = 0xFFFFFFFF;
    static constexpr uint32_t MULTITABLE_MADE = 0xFFB4B4B4;
    static constexpr uint32_t MULTITABLE_MAKING = 0xFF676767;
};
