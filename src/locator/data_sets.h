#pragma once
// What GPS.db says about the data it was made from: in meta, one key prefix per data set
// ("country.version", "asn.licence", ...), each with a name, version, date and licence.

#include <string>
#include <vector>

namespace quorvane {

struct DataSet {
    std::string key;  // the prefix: country, asn, special, names, map, or one this build does not know
    std::string title;  // "Country ranges", ...; the key itself for an unknown set
    std::string name, version, date, licence;  // empty when meta lacks one
};

// The sets in meta, the known ones in the order above, then the others by key; none for a file
// without meta. Throws LocatorError when the file cannot be opened.
std::vector<DataSet> ReadDataSets(const std::string& databasePath);

// One line: "Country ranges: NAME VERSION, DATE, LICENCE", leaving out what is empty.
std::string DescribeDataSet(const DataSet& set);

}  // namespace quorvane
