#include "app/PentadFile.h"

#include "app/ShippedData.h"

namespace datecalc {

const seasons::TPentadNames& ShippedPentadNames() {
    static const TShippedData<seasons::TPentadNames> loaded =
        LoadShippedData<seasons::TPentadNames>("pentads.txt", u"七十二候", seasons::ParsePentadNames);
    if (!loaded.Failure.empty()) throw TFailure(loaded.Failure);
    return loaded.Value;
}

}  // namespace datecalc
