#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Nimbra::Billing {
struct Detail;
}

namespace Varrow {

// How many decimals a currency's amounts have, by its ISO 4217 code: three for the dinars and rials that count in
// thousandths, none for those without a minor unit (yen, won, ...), two for the rest and for an unknown code.
int CurrencyDecimals(std::string_view code);

// Writes another amount the way the store wrote its price `formatted`, the text of `price` in `currency`: "$0.99" with
// 5.94 gives "$5.94", "1,99 €" with 11.94 gives "11,94 €", "¥980" with 5880 gives "¥5,880", "BHD 0.990" with 5.94
// gives "BHD 5.940". Which mark is the decimal one is read by the price the text must stand for, or, when it stands
// for another, by the currency's decimals. None when the text holds no number to put the amount in place of.
std::optional<std::string> InStoreFormat(std::string_view formatted, double price, std::string_view currency,
                                         double amount);

// Another amount beside the store's price of a product: written as the store writes it, or else as the currency's code
// and the amount with the currency's decimals.
std::string PriceText(const Nimbra::Billing::Detail& detail, double amount);

}  // namespace Varrow
