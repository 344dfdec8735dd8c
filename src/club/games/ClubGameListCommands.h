/*
 * Declares the function that registers handlers for the live game list.
 */
#pragma once

class Veltrane_PacketProcess;

void RegisterClubGameListRows(Veltrane_PacketProcess& rows);
