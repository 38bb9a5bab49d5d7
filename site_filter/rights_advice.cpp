#include "site_filter/rights_advice.h"

namespace site_filter {

#ifdef _WIN32

// Windows has no helper to ask: the program runs with the rights it was
// started with.
std::string RightsAdvice(const WriteResult& result) {
  if (!result.RightsMissing()) return {};
  return "\n\nMengubah berkas hosts memerlukan hak administrator. Tutup Tarvik dan jalankan kembali sebagai "
         "administrator (klik kanan pada Tarvik, lalu pilih \"Jalankan sebagai administrator\").";
}

#else

std::string RightsAdvice(const WriteResult& result) {
  if (result.error == WriteError::kNoElevation) {
    return "\n\nMengubah berkas hosts memerlukan hak administrator (root), dan Tarvik tidak dapat memintanya karena " +
           result.missing +
           " tidak terpasang. Berikan hak itu: pasang Tarvik bersama kebijakan polkit-nya, atau tutup Tarvik dan "
           "jalankan kembali sebagai administrator, misalnya:\n    sudo tarvik";
  }
  if (result.RightsMissing()) {
    return "\n\nMengubah berkas hosts memerlukan hak administrator (root). Tutup Tarvik dan jalankan kembali dengan "
           "hak itu, misalnya:\n    sudo tarvik";
  }
  return {};
}

#endif

}  // namespace site_filter
