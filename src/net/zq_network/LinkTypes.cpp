/*
 * Gives the name of an error code as a string literal, which the caller must not free.
 */
#include "net/zq_network/LinkTypes.h"

const char* ErrorName(_e_error error) {
    switch (error) {
    case _e_error::no_error: return "no_error";
    case _e_error::send_scramble_fail: return "send_scramble_fail";
    case _e_error::send_make: return "send_make";
    case _e_error::except_Send_func: return "except_Send_func";
    case _e_error::relay_already_created: return "relay_already_created";
    case _e_error::relay_no_gc: return "relay_no_gc";
    case _e_error::relay_already_connected: return "relay_already_connected";
    case _e_error::relay_no_connected: return "relay_no_connected";
    case _e_error::relay_bad_address: return "relay_bad_address";
    case _e_error::not_connected: return "not_connected";
    }
    // Reached by a number that has no enumerator. Without a default label, a compiler can warn
    // when a new enumerator is left out.
    return "unknown";
}
