// Listing a folder of scans for the scan list against the plain reads of the same header bytes
// (the first 2574 bytes and the skin group field near the end of each file). The listing should
// stay within twice the plain reads: one folder of 10000 scans, and 100 folders of 100 scans
// listed with their sub-folders.
#include "viewer/browser/ScanListing.h"
#include "viewer/data/ScanFileLayout.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace zep;

// Sparse scan files: a header with names, the rest of the 402767 bytes a hole.
void WriteScan(const QString& path, int n) {
  QByteArray header(layout::kTime + layout::kTextWidth, '\0');
  const QByteArray name = "Name " + QByteArray::number(n);
  std::memcpy(header.data() + layout::kName, name.constData(), static_cast<size_t>(name.size()));
  std::memcpy(header.data() + layout::kVorname, "Vorname", 7);
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || ::write(fd, header.constData(), static_cast<size_t>(header.size())) != header.size() ||
      ::ftruncate(fd, layout::kScanFileSize) != 0)
    std::abort();
  ::close(fd);
}

struct Tree {
  QTemporaryDir dir;
  QStringList files;
};

const Tree& Flat() {
  static Tree tree = [] {
    Tree t;
    for (int i = 0; i < 10000; ++i) {
      const QString path = t.dir.filePath(QStringLiteral("scan %1.d4w").arg(i));
      WriteScan(path, i);
      t.files << path;
    }
    return t;
  }();
  return tree;
}

const Tree& Nested() {
  static Tree tree = [] {
    Tree t;
    for (int f = 0; f < 100; ++f) {
      const QString folder = t.dir.filePath(QStringLiteral("patient %1").arg(f));
      QDir().mkpath(folder);
      for (int i = 0; i < 100; ++i) {
        const QString path = folder + QStringLiteral("/scan %1.d4w").arg(i);
        WriteScan(path, i);
        t.files << path;
      }
    }
    return t;
  }();
  return tree;
}

void PlainHeaderReads(benchmark::State& state, const Tree& tree) {
  std::vector<QByteArray> paths;
  for (const QString& f : tree.files) paths.push_back(QFile::encodeName(f));
  char header[layout::kTime + layout::kTextWidth];
  char skin[layout::kTextWidth];
  for (auto _ : state) {
    for (const QByteArray& p : paths) {
      const int fd = ::open(p.constData(), O_RDONLY);
      benchmark::DoNotOptimize(::read(fd, header, sizeof header));
      benchmark::DoNotOptimize(::pread(fd, skin, sizeof skin, layout::kSkinType));
      ::close(fd);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(paths.size()));
}

void Listing(benchmark::State& state, const Tree& tree, bool recursive) {
  browser::ListingOptions options;
  options.recursive = recursive;
  for (auto _ : state) {
    const auto rows = browser::ListFolder(tree.dir.path(), options);
    if (rows.size() != static_cast<std::size_t>(tree.files.size())) state.SkipWithError("rows missing");
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetItemsProcessed(state.iterations() * tree.files.size());
}

void PlainReadsFlat(benchmark::State& state) { PlainHeaderReads(state, Flat()); }
void ListFlat(benchmark::State& state) { Listing(state, Flat(), false); }
void PlainReadsNested(benchmark::State& state) { PlainHeaderReads(state, Nested()); }
void ListNestedRecursive(benchmark::State& state) { Listing(state, Nested(), true); }

BENCHMARK(PlainReadsFlat)->Unit(benchmark::kMillisecond);
BENCHMARK(ListFlat)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainReadsNested)->Unit(benchmark::kMillisecond);
BENCHMARK(ListNestedRecursive)->Unit(benchmark::kMillisecond);

}  // namespace
