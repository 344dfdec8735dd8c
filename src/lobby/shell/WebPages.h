#pragma once

class QString;

// The web pages that the lobby opens.
namespace WebPages {

// The current promotions, in the player's language.
void ShowPromotions();
void ShowPromotion(const QString& promotionId);
// An address from a server. Anything but http and https is refused.
void ShowLink(const QString& address);

} // namespace WebPages
