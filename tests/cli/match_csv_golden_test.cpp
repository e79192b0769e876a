// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

// morvane-calc --adatta --csv, every byte: a script reads these rows as they are, so each digit
// of a value, a band edge or a message is part of the command's contract. The loads sit where
// a design is most fragile: a Q a rounding below a network's least, a load a rounding away
// from the source, Q's rounded up near 1E50, band edges found by a search whose rounding shows
// in the last digits, the square roots of an L section in their last bit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "run_program.h"

namespace morvane {
namespace {

struct Design {
    const char* name;
    std::vector<std::string> arguments;
    std::string out;
    std::string err;
    int status;
};

MORVANE_PRINTS_AS_NAME(Design)

const std::string kHeader =
    "soluzione,rete,posizione,collegamento,componente,valore,unita,reattanza,e24,ros_e24,"
    "banda_da,banda_a,messaggio\r\n";

const Design kDesigns[] = {
    {"ShuntBesideTheLoadOfAParallelLoad",
     {"--adatta", "parallelo", "--csv", "f=7.1", "R1=12", "L1=0.3", "R2=1000", "C2=50"},
     kHeader + "1,L,1,derivazione,C,791.5315746462217,pF,-28.32001891761755,820,"
               "1.0563112718421666,5.233615631957854,8.577476491264717,\r\n"
               "1,L,2,serie,L,0.18635798596579037,uH,8.31354449100041,0.18,1.0563112718421666,"
               "5.233615631957854,8.577476491264717,\r\n"
               "2,L,1,derivazione,L,0.6348269012950458,uH,28.32001891761755,0.62,"
               "1.1723205693695078,6.274779838253869,8.356158650074105,\r\n"
               "2,L,2,serie,C,648.4424568484719,pF,-34.56928048298791,620,1.1723205693695078,"
               "6.274779838253869,8.356158650074105,\r\n",
     "",
     0},
    {"ShuntBesideTheSourceOfASeriesLoad",
     {"--adatta", "serie", "--csv", "f=7.1", "R1=12", "L1=0.3", "R2=1000", "C2=50"},
     kHeader + "1,L,1,serie,L,5.37271248725701,uH,239.68001193339785,5.6,1.2504649651140693,"
               "6.512033339206938,7.6610311842290075,\r\n"
               "1,L,2,derivazione,C,81.58952981106225,pF,-274.74345323207547,82,"
               "1.2504649651140693,6.512033339206938,7.6610311842290075,\r\n"
               "2,L,1,serie,C,93.52548419474213,pF,-239.68001193339785,91,1.1942003154014067,"
               "6.6272811566803265,7.7106449311052625,\r\n"
               "2,L,2,derivazione,L,5.145217775773642,uH,229.53133278995904,5.1,"
               "1.1942003154014067,6.6272811566803265,7.7106449311052625,\r\n",
     "",
     0},
    {"QJustBelowTheLeastOfTheTNetworks",
     {"--adatta", "Z1", "--csv", "--q", "0.9999999999999", "f=1", "R1=100", "X1=30", "R2=1",
      "X2=1"},
     kHeader + "1,L,1,serie,L,8.644326054483615,uH,54.31390245600108,9.1,1.0596527122287367,"
               "0.4413564417609452,1.3270284056988972,\r\n"
               "1,L,2,derivazione,C,2024.1560001581738,pF,-78.62780491200216,2000,"
               "1.0596527122287367,0.4413564417609452,1.3270284056988972,\r\n"
               "2,L,1,serie,C,2930.280018469022,pF,-54.31390245600108,3000,1.0255046869142426,"
               "0.6987029594807728,3.5663249446989114,\r\n"
               "2,L,2,derivazione,L,22.063300401724092,uH,138.62780491200215,22,"
               "1.0255046869142426,0.6987029594807728,3.5663249446989114,\r\n"
               ",,,,,,,,,,,,\"Q = 0.9999999999999 è sotto il Q minimo che le resistenze "
               "consentono: 1.0863 per la rete a π, 1 per la rete a T.\"\r\n",
     "",
     1},
    {"QJustBelowTheLeastOfThePiNetworks",
     {"--adatta", "Z1", "--csv", "--q", "1.2247448713915", "f=1", "R1=10", "X1=10", "R2=1", "X2=1"},
     kHeader + "1,L,1,derivazione,C,6366.19772367582,pF,-25,6200,1.0505472016979989,"
               "0.7134741943656484,1.241070531613007,\r\n"
               "1,L,2,serie,L,1.591549430918955,uH,10,1.6,1.0505472016979989,"
               "0.7134741943656484,1.241070531613007,\r\n"
               "2,L,1,derivazione,L,3.9788735772973873,uH,25,3.9,1.1624141422164136,"
               "0.8734703755055618,1.2130713669163204,\r\n"
               "2,L,2,serie,C,5305.16476972985,pF,-30,5100,1.1624141422164136,"
               "0.8734703755055618,1.2130713669163204,\r\n"
               ",,,,,,,,,,,,\"Q = 1.2247448713915 è sotto il Q minimo che le resistenze "
               "consentono: 1.2248 per la rete a π, 2 per la rete a T.\"\r\n",
     "",
     1},
    {"BandEdgesInTheirLastDigits",
     {"--adatta", "parallelo", "--csv", "--z0", "79.25", "f=578", "R1=926.5", "R2=1.787",
      "C1=0.9246", "C2=0.02425"},
     kHeader + "1,L,1,serie,L,0.0752729589083087,uH,273.3673827766769,0.075,"
               "1.0080671621950925,508.3297112406525,641.9803555779846,\r\n"
               "1,L,2,derivazione,C,0.818343654069394,pF,-336.4779227578626,0.82,"
               "1.0080671621950925,508.3297112406525,641.9803555779846,\r\n"
               "2,L,1,serie,C,1.0072693019426358,pF,-273.3673827766769,1,1.0924701184969063,"
               "526.4637257116839,650.367221833039,\r\n"
               "2,L,2,derivazione,L,0.07290314879736433,uH,264.76098816827977,0.075,"
               "1.0924701184969063,526.4637257116839,650.367221833039,\r\n",
     "",
     0},
    {"LeastQRoundedUpNear1E50",
     {"--adatta", "Z1", "--csv", "--q", "1", "--z0", "1e100", "f=1", "R1=3", "X1=0", "R2=1",
      "X2=1"},
     kHeader + "1,L,1,derivazione,C,9.188814923696543e-46,pF,-1.7320508075688773e50,9.1e-46,"
               "inf,1,1,\r\n"
               "1,L,2,serie,L,2.756644477108963e49,uH,1.7320508075688773e50,2.7e49,inf,1,1,"
               "\r\n"
               "2,L,1,derivazione,L,2.756644477108963e49,uH,1.7320508075688773e50,2.7e49,inf,"
               "1,1,\r\n"
               "2,L,2,serie,C,9.188814923696543e-46,pF,-1.7320508075688773e50,9.1e-46,inf,1,1,"
               "\r\n"
               ",,,,,,,,,,,,Q = 1 è sotto il Q minimo 5.7736e49 che le resistenze "
               "consentono.\r\n",
     "",
     1},
    {"LoadBeyondRoundingOfTheSource",
     {"--adatta", "Z1", "--csv", "f=1", "R1=50.00000000015", "X1=0", "R2=1", "X2=1"},
     kHeader + "1,L,1,serie,L,1.3783345374817326e-05,uH,8.660331314283384e-05,1.3e-05,"
               "1.000000125663714,,,\r\n"
               "1,L,2,derivazione,C,0.00551333814991039,pF,-28867255.873736367,0.0056,"
               "1.000000125663714,,,\r\n"
               "2,L,1,serie,C,1837746586.3159654,pF,-8.660331314283384e-05,1.8e09,"
               "1.0000000752505669,,,\r\n"
               "2,L,2,derivazione,L,4594366.465803698,uH,28867255.873736367,4700000,"
               "1.0000000752505669,,,\r\n",
     "",
     0},
    {"LowerBandEdgeOfASeriesLoad",
     {"--adatta", "serie", "--csv", "--z0", "202", "f=0.2232", "R1=6.912", "R2=526.9", "L1=0.1307",
      "L2=38.74"},
     kHeader + "1,L,1,serie,L,186.1489159970164,uH,261.0565354953766,180,1.0610117753063164,"
               "0.1225592479686811,0.29038418514362085,\r\n"
               "1,L,2,derivazione,C,1843.5031603173388,pF,-386.79607186294305,1800,"
               "1.0610117753063164,0.1225592479686811,0.29038418514362085,\r\n"
               "2,L,1,serie,C,2731.438151987184,pF,-261.0565354953766,2700,1.0259404185391687,"
               "0.16880140760656942,0.4191408566607499,\r\n"
               "2,L,2,derivazione,L,323.1360123991878,uH,453.1681929970255,330,"
               "1.0259404185391687,0.16880140760656942,0.4191408566607499,\r\n",
     "",
     0},
    {"BandEdgesOfAParallelLoad",
     {"--adatta", "parallelo", "--csv", "--z0", "28.5", "f=0.1203", "R1=52.59", "R2=15.51",
      "L1=26.67", "L2=30.24"},
     kHeader + "1,L,1,derivazione,C,48018.41933607635,pF,-27.551588565218605,47000,"
               "1.0222017818761528,0.05128462468872462,0.1697825395175173,\r\n"
               "1,L,2,serie,L,0.920410384516214,uH,0.6957080132495044,0.91,1.0222017818761528,"
               "0.05128462468872462,0.1697825395175173,\r\n"
               "2,L,1,derivazione,L,36.450303492840284,uH,27.551588565218605,36,"
               "1.030275863225072,0.09939986903432149,0.16365447246725093,\r\n"
               "2,L,2,serie,C,47609.93216788635,pF,-27.787977694118343,47000,"
               "1.030275863225072,0.09939986903432149,0.16365447246725093,\r\n",
     "",
     0},
};

class MatchCsvGoldenTest : public testing::TestWithParam<Design> {};

TEST_P(MatchCsvGoldenTest, WritesEveryByteAsBefore) {
    const Design& row = GetParam();
    const testing_support::ProgramRun run =
        testing_support::RunProgram(MORVANE_CALC_PATH, row.arguments, "");
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(run.status, row.status);
}

INSTANTIATE_TEST_SUITE_P(Designs, MatchCsvGoldenTest, testing::ValuesIn(kDesigns),
                         testing_support::CaseName<Design>);

}  // namespace
}  // namespace morvane
