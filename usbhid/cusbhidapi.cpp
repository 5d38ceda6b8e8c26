/*
 * Keeps the process-wide choice of HID function table and defines the order of device nodes. The
 * first acquire() binds the substitute table if one is set, else the platform's; later ones only
 * count, and the last release() unbinds. One mutex guards the count and both table pointers.
 */
#include "cusbhidapi.h"

#include <mutex>

namespace
{

std::mutex g_Mutex;
int g_nReferences = 0;
const CUsbHidApiTable* g_pBound = nullptr;
const CUsbHidApiTable* g_pOverride = nullptr;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Compares two path components, runs of digits by their value.
int CompareComponent(const std::string& a, size_t ai, size_t ae, const std::string& b, size_t bi, size_t be)
{
    while (ai < ae && bi < be)
    {
        // Digit runs are compared as text, by length and then digit by digit, so no number is too
        // long to compare. In "1-2" and "1-10" the runs "2" and "10" have lengths 1 and 2, which
        // puts "1-2" first.
        if (IsDigit(a[ai]) && IsDigit(b[bi]))
        {
            size_t aj = ai, bj = bi;
            while (aj < ae && IsDigit(a[aj]))
                ++aj;
            while (bj < be && IsDigit(b[bj]))
                ++bj;
            size_t as = ai, bs = bi; // skip leading zeros
            // The last digit is always kept, so "00" counts as "0" and not as an empty run.
            while (as + 1 < aj && a[as] == '0')
                ++as;
            while (bs + 1 < bj && b[bs] == '0')
                ++bs;
            if (aj - as != bj - bs)
                return aj - as < bj - bs ? -1 : 1;
            for (; as < aj; ++as, ++bs)
                if (a[as] != b[bs])
                    return a[as] < b[bs] ? -1 : 1;
            ai = aj;
            bi = bj;
            continue;
        }
        // Compared as unsigned, so bytes above 0x7F sort the same whether or not plain char is
        // signed.
        if (a[ai] != b[bi])
            return static_cast<unsigned char>(a[ai]) < static_cast<unsigned char>(b[bi]) ? -1 : 1;
        ++ai;
        ++bi;
    }
    if (ai < ae)
        return 1;
    if (bi < be)
        return -1;
    return 0;
}

int ComparePaths(const std::string& a, const std::string& b)
{
    size_t ai = 0, bi = 0;
    for (;;)
    {
        // Repeated and trailing slashes are skipped: "a//b/" compares equal to "a/b" here.
        while (ai < a.size() && a[ai] == '/')
            ++ai;
        while (bi < b.size() && b[bi] == '/')
            ++bi;
        if (ai >= a.size() || bi >= b.size())
            break;
        size_t ae = a.find('/', ai), be = b.find('/', bi);
        if (ae == std::string::npos)
            ae = a.size();
        if (be == std::string::npos)
            be = b.size();
        const int c = CompareComponent(a, ai, ae, b, bi, be);
        if (c)
            return c;
        ai = ae;
        bi = be;
    }
    // A parent comes before its children.
    if (ai < a.size())
        return 1;
    if (bi < b.size())
        return -1;
    return 0;
}

} // namespace

bool CUsbHidNode::operator<(const CUsbHidNode& o) const
{
    const int c = ComparePaths(m_strKey, o.m_strKey);
    if (c)
        return c < 0;
    if (m_nDevInst != o.m_nDevInst)
        return m_nDevInst < o.m_nDevInst;
    return m_strKey < o.m_strKey; // equal by value ("01" and "1"): keep the order total
}

bool CUsbHidApi::acquire()
{
    std::lock_guard<std::mutex> lock(g_Mutex);
    // The count goes up before binding; a failed bind must take it back below, or the next call
    // would report success with no table bound.
    if (++g_nReferences > 1)
        return true;
    g_pBound = g_pOverride ? g_pOverride : platformTable();
    if (g_pBound)
        return true;
    --g_nReferences;
    return false;
}

void CUsbHidApi::release()
{
    std::lock_guard<std::mutex> lock(g_Mutex);
    // A surplus release is ignored instead of driving the count below zero.
    if (g_nReferences > 0 && --g_nReferences == 0)
        g_pBound = nullptr;
}

int CUsbHidApi::referenceCount()
{
    std::lock_guard<std::mutex> lock(g_Mutex);
    return g_nReferences;
}

const CUsbHidApiTable* CUsbHidApi::table()
{
    std::lock_guard<std::mutex> lock(g_Mutex);
    // The lock covers only the read of the pointer, so a caller should hold a reference for as
    // long as it relies on the binding.
    return g_pBound;
}

void CUsbHidApi::setPlatformTable(const CUsbHidApiTable* table)
{
    std::lock_guard<std::mutex> lock(g_Mutex);
    // Takes effect at the next first acquire(); a table already bound stays in use until its last
    // reference is released.
    g_pOverride = table;
}

#if !defined(__linux__) && !defined(_WIN32)
// No backend on this platform: HID access is unavailable.
const CUsbHidApiTable* CUsbHidApi::platformTable()
{
    return nullptr;
}

std::string CUsbHidApi::nodeDirectory()
{
    return std::string();
}
#endif
