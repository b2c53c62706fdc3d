// Pieces of the in-tube desuperheater rating that the oil-heater ratings share.
#pragma once

#include <vector>

namespace meridel {

// Flow in one tube-side connection of diameter D carrying the mass flow m shared by n
// connections: mass velocity, velocity and Reynolds number at density rho and viscosity mu.
struct ConnectionFlow {
    double G = 0.0, v = 0.0, Re = 0.0;

    ConnectionFlow(double m, double n, double D, double rho, double mu);
    // Writes G, v and Re into elements first to first + 2 of a result array.
    void StoreAt(std::vector<double>& res, int first) const;
};

}  // namespace meridel
