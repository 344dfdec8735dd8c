/*
 * Carries two groups of request and reply pairs. Presets are listed and written per club and game
 * kind, with one struct for each of sit-and-go, multi-table and ring games; the first two build on
 * a shared block. The hosting messages address a running or planned tournament by tour_no, mostly
 * with a table_no: the host fetches the waiting players, then approves or rejects them one at a
 * time. Several replies repeat only part of their request, so the caller has to remember the rest.
 */
#pragma once

// A club's saved game presets, and running a club tournament from the lobby. Amounts are hundredths of a club chip.

#include "net/zq_network/pk_encoder.h"
#include "protocol/ErrorCodes.h"
#include "protocol/WireEnums.h"
#include "protocol/ids/lcs_club.h"

// The settings that sit-and-go and multi-table presets share.
struct _s_club_preset_public {
    uint8_t preset_no{}; // the slot
    // Names the preset itself, while name below is the table name stored in it.
    WString preset_name;
    WString name; // table name
    int32_t players{};
    int32_t action_time{}; // seconds
    int32_t buy_in{};
    int32_t fee{};
    int32_t starting_chip_amount{};
    int32_t blinds_up{};
    uint8_t gamespeed{};
    uint8_t authorized_buyin{};
    // The two prices sit in the shared block, so a sit-and-go preset carries them too; how many
    // rebuys are allowed is a setting of _s_club_mtt_preset only.
    int32_t rebuyin_Amount{}; // price
    int32_t addon_Amount{};   // price
    uint8_t double_buyin{};
    WIRE_FIELDS(preset_no, preset_name, name, players, action_time, buy_in, fee, starting_chip_amount, blinds_up,
                gamespeed, authorized_buyin, rebuyin_Amount, addon_Amount, double_buyin)
};

struct _s_club_sng_preset {
    _s_club_preset_public data;
    uint8_t restrict_gps{};
    uint8_t restrict_ip{};
    WIRE_FIELDS(data, restrict_gps, restrict_ip)
};

struct _s_club_mtt_preset {
    _s_club_preset_public data;
    // A separate field from data.double_buyin; setting one leaves the other unchanged.
    uint8_t double_buyin{};
    uint8_t prize_pool{};
    int32_t rebuyin_cnt{};
    int32_t addon{};
    int32_t later_registration_lv{};
    // These limits are separate from data.players, which a multi-table preset carries as well.
    int32_t min_players{};
    int32_t max_players{};
    // 64 bits wide because hundredths use up an int32_t early: 2,147,483,647 is only 21,474,836.47
    // chips, which is the ceiling for buy_in and the other 32-bit amounts.
    int64_t gtd_prize_pool{};
    uint8_t break_ON{};
    WIRE_FIELDS(data, double_buyin, prize_pool, rebuyin_cnt, addon, later_registration_lv, min_players, max_players,
                gtd_prize_pool, break_ON)
};

// A ring-game preset.
struct _s_club_rg_preset {
    // Ring games do not use _s_club_preset_public, so slot and name are declared again here, and a
    // change to the shared block does not reach this struct.
    uint8_t preset_no{};
    WString preset_name;
    _e_game_option go_type{}; // the client always sends none
    WString tablename;
    int32_t Table_Max_Players{};
    int32_t action_time{};
    int32_t sb_amount{};
    int32_t bb{};
    int32_t min_buyin{};
    // With bb at 200 (2 chips), a value of 100 means 100 * 200 = 20000 hundredths, or 200 chips.
    int32_t max_buyin{}; // big blinds
    // A rake of 5% is stored as 500.
    int32_t rake{};      // percent times 100
    // A cap of 3 big blinds is stored as 300; with bb at 200 that is 300 * 200 / 100 = 600
    // hundredths, or 6 chips.
    int32_t rake_cap{};  // big blinds times 100
    uint8_t auto_start{};
    int32_t running_time{}; // minutes
    int32_t re_buyin{};
    uint8_t auto_extention_ofoff{};
    uint8_t auto_table_generation_onoff{};
    uint8_t ratholing_onoff{};
    uint8_t run_it_multi_time{};
    uint8_t insurance{};
    uint8_t authorized_to_buyin{};
    uint8_t gps_restriction{};
    uint8_t ip_restriction{};
    uint8_t call_time_minutes{};
    WIRE_FIELDS(preset_no, preset_name, go_type, tablename, Table_Max_Players, action_time, sb_amount, bb, min_buyin,
                max_buyin, rake, rake_cap, auto_start, running_time, re_buyin, auto_extention_ofoff,
                auto_table_generation_onoff, ratholing_onoff, run_it_multi_time, insurance, authorized_to_buyin,
                gps_restriction, ip_restriction, call_time_minutes)
};

// One player waiting for the host's approval.
struct _s_autho_reg {
    // Goes back as target_no when the host approves or rejects this player.
    int64_t user_no{};
    int32_t buyin_chip{};
    QString flag; // the player's country code
    WString name;
    WIRE_FIELDS(user_no, buyin_chip, flag, name)
};

// --- Presets ---

struct P_Club_Sng_PresetList_REQ : Message<lcs_club::Club_Sng_PresetList_REQ> {
    int32_t club_no{};
    _e_si_no si_no{};
    WIRE_FIELDS(club_no, si_no)
};

// Has no result code, unlike the write reply, so the body alone cannot tell a failed load from a
// club without presets.
struct P_Club_Sng_PresetList_RES : Message<lcs_club::Club_Sng_PresetList_RES> {
    int32_t club_no{};
    std::vector<_s_club_sng_preset> listdata;
    // Comes after the list here, but before the preset in the write request.
    _e_si_no si_no{};
    WIRE_FIELDS(club_no, listdata, si_no)
};

struct P_Club_Sng_PresetWrite_REQ : Message<lcs_club::Club_Sng_PresetWrite_REQ> {
    int32_t club_no{};
    _e_si_no si_no{};
    // Writes one preset at a time; its slot is inside, at sng_data.data.preset_no.
    _s_club_sng_preset sng_data;
    WIRE_FIELDS(club_no, si_no, sng_data)
};

// Does not say which slot was written, so the caller must remember it or load the list again.
struct P_Club_Sng_PresetWrite_RES : Message<lcs_club::Club_Sng_PresetWrite_RES> {
    _e_lcs_err_t result{};
    int32_t club_no{};
    _e_si_no si_no{};
    WIRE_FIELDS(result, club_no, si_no)
};

struct P_Club_MTT_PresetList_REQ : Message<lcs_club::Club_MTT_PresetList_REQ> {
    int32_t club_no{};
    _e_si_no si_no{};
    WIRE_FIELDS(club_no, si_no)
};

struct P_Club_MTT_PresetList_RES : Message<lcs_club::Club_MTT_PresetList_RES> {
    int32_t club_no{};
    std::vector<_s_club_mtt_preset> listdata;
    _e_si_no si_no{};
    WIRE_FIELDS(club_no, listdata, si_no)
};

struct P_Club_MTT_PresetWrite_REQ : Message<lcs_club::Club_MTT_PresetWrite_REQ> {
    int32_t club_no{};
    _e_si_no si_no{};
    // The slot is at mtt_data.data.preset_no.
    _s_club_mtt_preset mtt_data; // supplied by the caller
    WIRE_FIELDS(club_no, si_no, mtt_data)
};

struct P_Club_MTT_PresetWrite_RES : Message<lcs_club::Club_MTT_PresetWrite_RES> {
    _e_lcs_err_t result{};
    int32_t club_no{};
    _e_si_no si_no{};
    WIRE_FIELDS(result, club_no, si_no)
};

struct P_Club_RG_PresetList_REQ : Message<lcs_club::Club_RG_PresetList_REQ> {
    int32_t club_no{};
    _e_si_no si_no{}; // 101, 102 or 151
    WIRE_FIELDS(club_no, si_no)
};

struct P_Club_RG_PresetList_RES : Message<lcs_club::Club_RG_PresetList_RES> {
    int32_t club_no{};
    std::vector<_s_club_rg_preset> listdata;
    _e_si_no si_no{};
    WIRE_FIELDS(club_no, listdata, si_no)
};

struct P_Club_RG_PresetWrite_REQ : Message<lcs_club::Club_RG_PresetWrite_REQ> {
    int32_t club_no{};
    _e_si_no si_no{};
    // The slot is at rg_data.preset_no, one level higher than in the tournament presets, as there
    // is no shared block.
    _s_club_rg_preset rg_data; // supplied by the caller
    WIRE_FIELDS(club_no, si_no, rg_data)
};

struct P_Club_RG_PresetWrite_RES : Message<lcs_club::Club_RG_PresetWrite_RES> {
    _e_lcs_err_t result{};
    int32_t club_no{};
    _e_si_no si_no{};
    WIRE_FIELDS(result, club_no, si_no)
};

// --- Club tournament hosting from the lobby ---

struct P_Club_Autho_Buyin_Approve_REQ : Message<lcs_club::Club_Autho_Buyin_Approve_REQ> {
    int32_t tour_no{};
    int32_t table_no{};
    // The user_no of a row in P_Club_Autho_RegiReq_RES.
    int64_t target_no{}; // the waiting player
    WIRE_FIELDS(tour_no, table_no, target_no)
};

// Leaves out target_no, as the reject reply does, so with several decisions in flight the body
// does not tell which player an answer is for.
struct P_Club_Autho_Buyin_Approve_RES : Message<lcs_club::Club_Autho_Buyin_Approve_RES> {
    _e_lcs_err_t result{};
    int32_t tour_no{};
    int32_t table_no{};
    uint8_t lr{};
    WIRE_FIELDS(result, tour_no, table_no, lr)
};

struct P_Club_Autho_Buyin_Reject_REQ : Message<lcs_club::Club_Autho_Buyin_Reject_REQ> {
    int32_t tour_no{};
    int32_t table_no{};
    int64_t target_no{};
    WIRE_FIELDS(tour_no, table_no, target_no)
};

struct P_Club_Autho_Buyin_Reject_RES : Message<lcs_club::Club_Autho_Buyin_Reject_RES> {
    _e_lcs_err_t result{};
    int32_t tour_no{};
    int32_t table_no{};
    WIRE_FIELDS(result, tour_no, table_no)
};

struct P_Club_Autho_OnOff_REQ : Message<lcs_club::Club_Autho_OnOff_REQ> {
    int32_t tour_no{};
    int32_t table_no{}; // the sit-and-go's table; 0 for a multi-table tournament
    int8_t on_off{};    // 1 to require the host's approval for buy-ins, 0 to stop requiring it
    WIRE_FIELDS(tour_no, table_no, on_off)
};

// Has no tour_no. For a multi-table tournament table_no is 0, so the caller must remember which
// tournament it switched.
struct P_Club_Autho_OnOff_RES : Message<lcs_club::Club_Autho_OnOff_RES> {
    _e_lcs_err_t result{};
    int32_t table_no{};
    int8_t on_off{};
    WIRE_FIELDS(result, table_no, on_off)
};

// Asks for the players who wait for approval.
struct P_Club_Autho_RegiReq_REQ : Message<lcs_club::Club_Autho_RegiReq_REQ> {
    int32_t tour_no{};
    int32_t table_no{}; // 0 when asked from the lobby
    WIRE_FIELDS(tour_no, table_no)
};

struct P_Club_Autho_RegiReq_RES : Message<lcs_club::Club_Autho_RegiReq_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    int32_t table_no{};
    std::vector<_s_autho_reg> list;
    WIRE_FIELDS(errCd, tour_no, table_no, list)
};

struct P_Club_Set_StartTime_REQ : Message<lcs_club::Club_Set_StartTime_REQ> {
    int32_t tour_no{};
    // Convert from local time before formatting, since the day may change: 08:30 at UTC+9 becomes
    // 23:30:00 of the day before. Creating a tournament uses another form, the Unix time in
    // start_dt.
    QString time; // UTC, "yyyy-MM-dd HH:mm:00"
    WIRE_FIELDS(tour_no, time)
};

// Does not repeat the new time, so the caller keeps the one it sent if it wants to show it on
// success.
struct P_Club_Set_StartTime_RES : Message<lcs_club::Club_Set_StartTime_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    WIRE_FIELDS(errCd, tour_no)
};

struct P_Club_Stop_MTT_REQ : Message<lcs_club::Club_Stop_MTT_REQ> {
    int32_t tour_no{};
    int32_t table_no{};
    // Only the stop request names the club as well; the reply leaves it out.
    int32_t club_no{};
    WIRE_FIELDS(tour_no, table_no, club_no)
};

struct P_Club_Stop_MTT_RES : Message<lcs_club::Club_Stop_MTT_RES> {
    _e_lcs_err_t errCd{};
    int32_t tour_no{};
    int32_t table_no{};
    WIRE_FIELDS(errCd, tour_no, table_no)
};
