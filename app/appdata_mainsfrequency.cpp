// The mains frequency by country: the countries whose grid runs at 60 Hz, and those of them that
// have both frequencies in use. Every other country counts as 50 Hz.
#include "app/appdata.h"

#include <algorithm>
#include <iterator>

namespace {

// Countries for which mode 0 yields 60 Hz; any country absent here yields 50 Hz in that mode.
// Order does not matter, since lookups scan the whole array.
const QLocale::Country SixtyHertzCountries[] = {
    QLocale::AmericanSamoa,
    QLocale::Anguilla,
    QLocale::AntiguaAndBarbuda,
    QLocale::Aruba,
    QLocale::Bahamas,
    QLocale::Belize,
    QLocale::Bermuda,
    QLocale::Brazil,
    QLocale::BritishVirginIslands,
    QLocale::Canada,
    QLocale::CaymanIslands,
    QLocale::Colombia,
    QLocale::CostaRica,
    QLocale::Cuba,
    QLocale::DominicanRepublic,
    QLocale::Ecuador,
    QLocale::ElSalvador,
    QLocale::Guam,
    QLocale::Guatemala,
    QLocale::Guyana,
    QLocale::Haiti,
    QLocale::Honduras,
    QLocale::Japan,
    QLocale::NorthKorea,
    QLocale::SouthKorea,
    QLocale::Liberia,
    QLocale::Mexico,
    QLocale::Micronesia,
    QLocale::Montserrat,
    QLocale::Nicaragua,
    QLocale::Palau,
    QLocale::Panama,
    QLocale::Peru,
    QLocale::Philippines,
    QLocale::PuertoRico,
    QLocale::SaintKittsAndNevis,
    QLocale::SaintMartin,
    QLocale::SaudiArabia,
    QLocale::Suriname,
    QLocale::Taiwan,
    QLocale::TrinidadAndTobago,
    QLocale::TurksAndCaicosIslands,
    QLocale::UnitedStates,
    QLocale::UnitedStatesVirginIslands,
    QLocale::Venezuela,
};

// Each entry is also in SixtyHertzCountries, so mode 0 reports 60 Hz for these countries while
// mainsFrequencyDual marks them as having both frequencies.
const QLocale::Country DualFrequencyCountries[] = {
    QLocale::Japan,
    QLocale::NorthKorea,
    QLocale::Liberia,
    QLocale::Guyana,
};

// Linear search over a built-in array: std::begin and std::end take the bound from the array type,
// so adding an entry needs no separate count.
template <typename Table> bool listed(const Table& table, QLocale::Country country)
{
    return std::find(std::begin(table), std::end(table), country) != std::end(table);
}

} // namespace

bool AppData::mainsFrequencyDual(QLocale::Country country)
{
    return listed(DualFrequencyCountries, country);
}

ushort AppData::mainsFrequency(QLocale::Country country, int powerSupplyFrequencyMode)
{
    // Mode 0 derives the frequency from the country, for example Canada gives 60 and Germany gives
    // 50. Mode 2 forces 60, and any other mode value, including negative or unknown ones, falls
    // back to 50.
    switch (powerSupplyFrequencyMode) {
    case 0:
        return listed(SixtyHertzCountries, country) ? 60 : 50;
    case 2:
        return 60;
    default:
        return 50;
    }
}
