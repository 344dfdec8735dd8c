#pragma once

class Veltrane_PacketProcess;

// The answer to a coupon code.
void RegisterCouponRows(Veltrane_PacketProcess& rows);
