/*
 * Shows a seat's markers, first reducing the connection and play states to a list of terms, then
 * joining their translations one to a line. Each call sets every marker, so nothing carries over
 * from the last.
 */
#include "table/ofc/OFCSeatUIController.h"

#include "engine/services/Terms.h"

REGISTER_BEHAVIOUR(OFCSeatUIController);

// A lost link hides the sit-out and time-out markers; the rebuy marker shows beside any of them.
QStringList OFCSeatUIController::Markers::States() const {
    // With isDisconnect, isRebuy and isSitOut all set, the list is "Disconnected", then
    // "table_rebuy".
    QStringList terms;
    if (isDisconnect)
        terms << "Disconnected";
    if (isRebuy)
        terms << "table_rebuy";
    if (isSitOut && !isDisconnect)
        terms << "player_status_sittingout";
    if (isTimeOut && !isDisconnect)
        terms << "ofc_timeout";
    return terms;
}

void OFCSeatUIController::Show(const Markers& markers) const {
    const QStringList states = markers.States();
    _textState.SetActive(!states.isEmpty());
    QStringList shown;
    for (const QString& term : states)
        shown << Terms::Get(term);
    _textState.SetText(shown.join('\n'));
    _goFoulUI.SetActive(markers.isFoul);
    _goAlreadyFoulUI.SetActive(markers.isAlreadyFoul);
    _goFantasyLandUI.SetActive(markers.isFantasyLand);
    _goNextFantasyLandUI.SetActive(markers.isNextFantasyLand);
}
